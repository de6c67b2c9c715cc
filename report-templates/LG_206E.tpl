# Pdw = 7/8·kh·γw·√(H·y); the radical sign is the figure named by the page command,
# its hook takes columns 35 and 36 and its bar columns 36 to 51, over H × y (columns 36 to 51)
@figure 1 1
|{001} = 7/8 × {002} × {003} ×   {004_} × {005_}    = {006__} kN/m$U2$Z
