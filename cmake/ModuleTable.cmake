# The modules and what each may use: one static library per row (cmake/Modules.cmake).
# A row reaches the modules it names and everything those reach, so a row lists
# only what its own code needs beyond that. A file belongs to the module with the
# longest folder that holds it. docs/architecture.md shows the same table; the
# suite's include-rule test keeps the two equal and the graph free of cycles.
#
#                name               FOLDERS ...                                   USES ...
# The runtime.
stackshot_module(engine/base        FOLDERS engine/base                           USES)
stackshot_module(engine/math        FOLDERS engine/math                           USES)
stackshot_module(engine/compat      FOLDERS engine/compat                         USES)
stackshot_module(engine/assets      FOLDERS engine/assets                         USES engine/runtime)
stackshot_module(engine/runtime     FOLDERS engine/runtime engine/scene engine/time USES engine/base engine/math)
stackshot_module(engine/renderdata  FOLDERS engine/renderdata                     USES engine/assets)
stackshot_module(engine/channels    FOLDERS engine/channels                       USES engine/assets)
stackshot_module(engine/prefs       FOLDERS engine/prefs                          USES engine/runtime)
stackshot_module(engine/input       FOLDERS engine/input                          USES engine/channels engine/runtime)
stackshot_module(engine/ui          FOLDERS engine/ui                             USES engine/input)
stackshot_module(engine/particles   FOLDERS engine/particles                      USES engine/renderdata engine/runtime)
stackshot_module(engine/render      FOLDERS engine/render                         USES engine/particles engine/ui)
stackshot_module(engine/physics     FOLDERS engine/physics                        USES engine/runtime)
stackshot_module(engine/anim        FOLDERS engine/anim                           USES engine/assets engine/runtime)
stackshot_module(engine/audio       FOLDERS engine/audio                          USES engine/assets engine/runtime)
stackshot_module(engine/haptics     FOLDERS engine/haptics                        USES engine/runtime)
stackshot_module(engine/rx          FOLDERS engine/rx                             USES engine/runtime)
stackshot_module(engine/seq         FOLDERS engine/seq                            USES engine/runtime)
stackshot_module(engine/tween       FOLDERS engine/tween                          USES engine/runtime)
stackshot_module(engine/platform    FOLDERS engine/platform engine/render/gl      USES engine/audio engine/haptics engine/prefs engine/render)
# The game.
stackshot_module(game/core          FOLDERS game/core                             USES engine/assets engine/renderdata engine/rx)
stackshot_module(game/combat        FOLDERS game/combat                           USES engine/ui game/core)
stackshot_module(game/behaviours    FOLDERS game/behaviours                       USES engine/anim engine/physics engine/render engine/rx engine/seq)
stackshot_module(game/pool          FOLDERS game/pool                             USES game/core)
stackshot_module(game/feedback      FOLDERS game/feedback                         USES engine/audio engine/haptics engine/particles engine/prefs game/pool)
stackshot_module(game/levels        FOLDERS game/levels                           USES engine/channels engine/prefs game/core)
stackshot_module(game/wiring        FOLDERS game/wiring                           USES engine/physics engine/render game/core)
stackshot_module(game/net           FOLDERS game/net                              USES game/wiring)
stackshot_module(game/services      FOLDERS game/services                         USES game/levels game/net)
stackshot_module(game/progression   FOLDERS game/progression                      USES engine/prefs engine/render engine/tween game/combat)
stackshot_module(game/movement      FOLDERS game/movement                         USES engine/anim engine/input)
stackshot_module(game/stickmen      FOLDERS game/stickmen                         USES game/behaviours game/feedback game/movement game/progression)
stackshot_module(game/finish        FOLDERS game/finish                           USES game/stickmen)
stackshot_module(game/runner        FOLDERS game/runner                           USES game/finish)
stackshot_module(game/track         FOLDERS game/track                            USES game/finish)
stackshot_module(game/ui            FOLDERS game/ui                               USES game/services game/track)
stackshot_module(game/scenes        FOLDERS game/scenes                           USES game/runner game/ui game/wiring)
stackshot_module(game/boot          FOLDERS game/boot                             USES game/scenes)
# The program.
stackshot_module(apps               FOLDERS apps                                  USES engine/platform game/boot)
