# footing section forces: column heading (shear at h/2 from the wall)
|    ケース   先端荷重 p1  付け根荷重 p2  L       Md         Vd      照査位置 p3   L'
|               (kN/m$U2$Z)       (kN/m$U2$Z)    (m)    (kN・m)      (kN)      (kN/m$U2$Z)    (m)
@hline 1 5 88
@hline 3 5 88
