# footing section forces: limit state heading (終局 / 使用)
|  ・{00}限界状態
