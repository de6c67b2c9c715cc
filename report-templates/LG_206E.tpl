# Pdw = 7/8·kh·γw·√(H·y); the radical sign is the figure named by the page command,
# its bar covers the columns of H × y
@figure 1 1
|{001} = 7/8 × {002} × {003} ×    {004_} × {005_}   = {006__} kN/m$U2$Z
