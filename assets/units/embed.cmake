# The unit converter's tiles, large enough to stay sharp on a dense screen.
foreach(tile UCLength UCArea UCVolume UCWeight UCSpeed UCPressure UCTemperature UCEnergy)
    embed_drawing(${here}/${tile}.svg units/${tile}.png --width 384)
endforeach()
