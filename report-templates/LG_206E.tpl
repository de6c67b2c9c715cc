# Pdw = 7/8·kh·γw·√(H·y); the radical sign is the figure named by the page command,
# its hook takes columns 34-35 and its bar covers columns 36-51; H × y stands in 37-51
@figure 1 1
|{001} = 7/8 × {002} × {003} ×       {004_} × {005_}  = {006__} kN/m$U2$Z
