# explanation of the ultimate shear check
|  ・せん断耐力の照査 (終局限界状態)
|      Vcd = βd × βp × βn × fvcd × bw × d / γb
|      fvcd = 0.20 × f'cd$U1/3$Z (N/mm$U2$Z)          βd = (1 / d)$U1/4$Z ≦ 1.5   (d : m)
|      βp = (100 × pw)$U1/3$Z ≦ 1.5                 βn = 1.0
|      照査 : γi × Vd / Vcd ≦ 1.0
