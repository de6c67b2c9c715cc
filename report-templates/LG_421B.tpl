# footing section forces: column heading (shear at the root)
|    ケース   先端荷重 p1  付け根荷重 p2  L       Md         Vd
|               (kN/m$U2$Z)       (kN/m$U2$Z)    (m)    (kN・m)      (kN)
@hline 1 5 70
@hline 3 5 70
