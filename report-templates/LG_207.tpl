# inclined front wall: load normal to the wall, heading
|  ・前壁に直角な荷重 (傾斜前壁)
|      Pn = P × cos θ     θ : 前壁の鉛直からの傾斜角 (°)
