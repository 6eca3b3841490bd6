# The layers, lowest first. A file may include from its own layer and the
# ones below it, never from one above; folders sharing an entry (joined by
# commas) are one layer and may include each other. The build gives each
# layer its own target, linked in this order, and KalLayerCheck.cmake holds
# the sources to it.
set(KAL_LAYERS
  engine/core
  engine/system
  engine/host
  engine/skeleton
  engine/media
  engine/automation
  bridge
  services
  frame
  story,scenes,games
  app
  tools,bench
  tests)
