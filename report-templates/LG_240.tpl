# heading of the ultimate bending check
|  (2) 曲げモーメントに対する照査 (終局限界状態)
|      Mud = As × fyd × (d - As × fyd / (1.7 × f'cd × b)) / γb
|      照査 : γi × Md / Mud ≦ 1.0
