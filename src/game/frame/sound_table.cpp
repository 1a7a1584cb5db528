/*
 * Defines which sound names exist and what each one plays. Three constant lists hold the data, and
 * two functions turn them into lookup tables, each built on its first call and then shared. A key
 * is the name a caller asks for; its value is request text, a clip and perhaps options, which
 * `SoundService` reads with `SoundRequest::parse`. That value is not looked up again: its first
 * word goes straight to `SoundFabric` as the clip.
 */
#include <utility>

#include "game/frame/quest_data.h"

namespace kibbo {
namespace {

// clang-format off
/// Names that play the library sound of the same name as it is.
constexpr std::string_view PLAIN_SOUNDS[] = {
    // Brinna, Umbrel and what all parts share
    "shadow1_sound", "shadow2_sound", "bush_sound", "wall_sound", "fon_cave_loop", "bat_sound", "torch_loop",
    "wood_fault_sound", "waterfall_loop", "fon_forest_stereo", "fon_night_stereo", "fon_see_stereo",
    "fon_mountain_stereo", "music_track_menu_loop", "music_track_long1", "music_track_shot1", "music_track_shot2",
    "music_track_shot3", "music_track_shot4", "music_track_shot5", "music_track_shot6", "br_music_track_shot1",
    "br_music_track_shot2", "br_music_track_shot3", "br_music_track_shot4", "br_music_track_shot5",
    "br_music_track_shot6", "br_music_track_outro", "kibb_couple", "kibb_pyramid", "kibb_pyramid_down", "kibb_throw",
    "kibb_jump", "kibb_fall1", "kibb_fall2", "kibb_fall3", "kibb_press2", "kibb_press3", "kibb_step1_loop",
    "kibb_step2_loop", "kibb_step3_loop", "wood_crash", "chain_lift_loop", "win_sound", "key_sound", "mechanism1_loop",
    "wood_rustling_loop", "wood_box_fall", "wood_box_fall2", "caterpillar_jump", "caterpillar_tongue1",
    "caterpillar_tongue2", "caterpillar_transform", "hit_smal", "monster_eat", "hit_rock1", "hit_rock2", "hit_rock3",
    "fire_loop", "hit_apple", "papuas_fall", "papuas_step_loop", "worm_sound", "water_bulbs", "stream_loop",
    "rock_fall_ground", "snore_loop", "arrow_finish", "arrow_start", "arrow_all", "gun_sound", "earthquake_sound",
    "stream1_loop", "mechanism2_loop", "mechanism3_loop", "mechanism4_loop", "hit_rock4_stereo", "hit_wood", "scream1",
    "scream2", "screams", "hit_grass", "papuas_lick", "papuas_eat", "hit_wood1", "mosquito", "rope_break",
    "rock_fall_large", "rock_fray", "rock_fray1", "rock_fray2", "rock_fray3", "step_loop", "hit_soft", "bird_scream1",
    "bird_scream2", "bird_scream3", "dog1_sound", "dog2_sound", "papuas_hia", "papuas_roar", "plant_bites",
    "plant_bites1", "step1_loop", "papuas_run_loop", "kibb_win1", "kibb_win2", "kibb_win3", "kibb_oy1", "kibb_oy2",
    "kibb_oy3", "pirat_sound", "dead_sound", "apple_sound", "wood_crack", "shroom_sound", "click_sound",
    "mechanism5_loop", "scrolling",

    // Camvel
    "amb_karnival", "anteater_eat", "avto_car", "avto_car_shot", "avto_truck", "avto_truck_shot", "ball_body",
    "ball_crossbar", "ball_grass", "ball_hand", "ball_kick", "ball_roll", "ball_throw", "ballon_burst", "ballon_come",
    "ballon_leave", "bandit_intro", "bandit_leave", "bandit_leave_L", "bandit_leave_R", "boat_loop", "boatman", "bus",
    "bus_wait_loop", "button_ok", "cat_sceam", "cat_sceam_cut", "cat_sceam_jump", "concrete_mixer", "crows",
    "cwarka_loop", "dog_breathe", "dog_roar", "electric_loop", "fall_ananas", "fall_banana", "fall_bananas",
    "fall_body", "fall_dress", "fall_hat", "fall_textile", "fall_wire", "fall_wood", "fan_loop", "goalkeeper_call",
    "goalkeeper_jump", "gun_bird", "gun_fall", "gun_metal1", "gun_metal2", "gun_shot1", "gun_shot2", "gun_shot3",
    "gun_wood1", "gun_wood2", "gun_wood3", "hat_fly", "horn", "hunter1", "hunter2", "kick_concrete", "letter", "lever",
    "loudspeaker", "kibb_eat_icecream", "kibb_electric", "kibb1_up", "kibb2_up", "kibb3_up", "pava", "pipe_inside",
    "plane", "plane_got", "pluck", "polisman_mmm", "polisman_siren", "rat_loop", "rat_run", "repair", "rustle1",
    "scream_woman", "security_no", "security_yes", "socket_in", "stadium", "steps_anteater", "steps_giraffe",
    "steps_woman_sand", "steps_woman_wood", "thief", "thief_kibbo", "thief_run", "truck1", "truck2", "woman_sceam",

    // Osmir
    "console_hide_j", "music_short_j1", "music_short_j2", "music_short_j3", "music_short_j4", "music_short_j5",
    "music_menu_loop_j", "music_loop_j", "music_coda_j", "music_comics3_4_j", "music_tamagochi_j", "apple_j",
    "barrel_left_j", "barrel_right_j", "bear_eats_j", "bear_fish_j", "bear_jump_j", "bear_snores_loop_j",
    "bear_step_loop_j", "bear_stone_j", "boat_fall_j", "boat_loop_ninja_j", "boat_water_j", "break_j", "bridge_j",
    "button_j", "chain_loop_j", "cleaner_fright_j", "cleaner_window_j", "commercial_j", "conveyor_loop_j",
    "creak_wood_j", "ded_jump_j", "ded_thanks_j", "dog_j", "dog_run_loop_j", "donkey_leave_loop_j",
    "dragon_stone_loop_j", "dragon_wood_j", "fish_inside_j", "fish_j", "fish_outside_j", "fishman_j", "fountain_loop_j",
    "garbage_j", "gun_dubl1_j", "gun_dubl2_j", "gun1_j", "gun2_j", "jump_in_water_j", "lever_j", "lift_loop_j",
    "mafiosi_dead1_j", "mafiosi_dead2_j", "mafiosi_dead3_j", "mafiosi_dead4_j", "magnet_loop_j", "ninja_down_j",
    "ninja_jump_j", "ninja_water_j", "ninja_window_j", "poplovok_in_j", "poplovok_out_j", "robot_dog_j",
    "robot_Hi_eye_close_j", "robot_Hi_eye_j", "robot_Hi_finger_j", "robot_Hi_hand_j", "robot_Hi_hand_loop_j",
    "robot_magnet_j", "robot_mind_j", "robot_vividi_j", "robots_talk_j", "rope_j", "showman_loop_j",
    "step_fishman_loop_j", "step_man_loop_j", "step_robot_loop_j", "stone_breaks_j", "stone_ninja_j", "stone_water_j",
    "tamagochi_button_j", "tamagochi_level_j", "tamagochi_loser_j", "tamagochi_win_j", "monorail_train_j",
    "tamagochi_hand_j", "tamagochi_hallo_j", "uniform_loop_j", "arrow_ground_j", "arrow_body_j", "sword_ninja_j",
    "sword_kibbo_j", "boss_take_j", "boss_excuses_j", "crowd_scream_j", "crowd_attack_j", "monk_wakeup_j",
    "monk_talk_j", "boss_flickering_j", "arrow_body1_j", "arrow_body2_j", "arrow_body3_j", "arrow_body4_j",
    "arrow_body5_j", "dolphin_j", "fon_river_loop_j", "fon_village_stereo_loop_j", "fon_rest_stereo_loop_j",
    "fon_restoraunt_stereo_loop_j", "fon_mountainst_stereo_loop_j", "fon_street_stereo_loop_j",
    "fon_airport_stereo_loop_j",

    // Lirrow
    "music_short_f1", "music_short_f2", "music_short_f3", "music_short_f4", "music_short_f5", "music_short_f6",
    "music_mainmenu_loop_f", "music_long_loop_f", "music_comics_f", "bank_f", "bell_f", "cake_f", "cover_f",
    "crystal_f", "drop_f", "fairy_bridge_f", "fairy_hand_f", "fairy_loop_f", "fairy_umbrella_f", "fly_loop_f",
    "fon_cave_stereo_f", "fon_magic_stereo_f", "fon_boat_stereo_f", "fon_bog_stereo_f", "fon_forest_stereo_f",
    "fon_lake_stereo_f", "fon_room_stereo_f", "glass_crash_f", "globe_f", "gnom_centre_f", "gnom_end_f", "gnom_left_f",
    "gnom_mines_f", "gnom_push1_f", "gnom_push2_f", "gnom_right_f", "gnom_step_loop_f", "gnoms_leave_f", "lever_f",
    "lift_f", "lift1_loop_f", "magic_f", "mushrooms_f", "kibb_coming1_f", "kibb_coming2_f", "kibb_coming3_f",
    "kibb_step1_wood_loop_f", "kibb_step2_wood_loop_f", "kibb_step3_wood_loop_f", "plank_creak_f", "rocks_f",
    "roll_fall_f", "roll_loop_f", "roll_up_f", "rope_f", "screams_kibbs_f", "stone_cage_f", "stone_ground_f",
    "stone_throw_f", "stone_umbrella_f", "stone_water_f", "troll_jump_f", "troll_kick_f", "troll_loser_f",
    "troll_stars_f", "tube_f", "umbrella_open_f", "troll_kibbo_f", "troll_kick1_f", "stairs_f", "kibbo_fall_chute_f",
    "intro_level6_f", "kibbo_dumpster1_f", "bomb_f", "box_key_f", "bucket_f", "button_f", "cannon1_f", "cannon2_f",
    "cannon3_f", "catapult_shot_f", "door_f", "dragon_fly_f", "dragon_snore_loop_f", "dragon_win_f", "dragon_wokeup_f",
    "fall_castle_f", "fall_stone_f", "fall_wood_f", "fruits_f", "fuse_loop_f", "hit_cannon_f", "hit_stone_f",
    "hit_troll_f", "hit_wood_f", "house_fall_f", "house_wings_loop_f", "mag_knock_f", "mag_magic_f", "mag_stir_f",
    "kibbo_barrel_f", "kibbo_dumpster_f", "kibbo_fall_f", "rope_free_f", "step_troll1_loop_f", "step_troll2_loop_f",
    "troll_barrel_f", "troll_barrel2_f", "troll_dumpster_f", "troll_found_f", "troll_high_fall_f", "troll_low_fall_f",
    "troll_water_loop_f", "trolls_f", "wing_f", "dragon_fire1_f", "dragon_fire2_f", "dragon_fly_loop_f",
    "fairy_loop1_f", "fruit_fall1_f", "fruit_fall2_f", "fruit_fall3_f", "fruit_rip_f", "gnom_to_cave_f",
    "hypperbridge_f", "trumpet_f", "duck_f", "duck_wins_loop_f", "dive_f", "stupa_loop_f", "pyh_f", "balls_f",
};
// clang-format on

// clang-format off
/// Sounds of our own comics and levels, beyond the series' table. Each plays the library sound of its name.
constexpr std::string_view OWN_SOUNDS[] = {
    // Umbrel: its long level tune and its comics' tune, and the folk's lift and the raft's paddle in its comics
    "music_track_long2", "music_track_comix2", "rope_lift", "paddle_stroke",
    // Umbrel's night terrace: its sinking stones
    "stone_sink_loop",
    // Umbrel's oak gate: the guards' carved bird
    "bird_whistle",

    // Osmir
    "blossom_j", "tiptoe_j", "snatch_j", "soot_laugh_j", "gasp_j", "chase_j", "skid_j", "munch_j", "raspberry_j",
    "bonk_j", "idea_j", "sob_j", "honk_j", "fizzle_j", "shiver_j", "cricket_j", "shriek_j", "aww_j", "firework_j",
    "spring_bell_j",
};
// clang-format on

/// Names that play another sound, or play theirs with options.
constexpr std::pair<std::string_view, std::string_view> TUNED_SOUNDS[] = {
    {"spittle_sound", "spittle_sound delay=1.55"},
    {"spittle_sound_quick", "spittle_sound"},
    {"fon_underground_stereo", "fon_cave_loop"},
    {"music_comix", "music_track_loop_stereo"},
    {"fon_tribe_stereo", "fon_forest_stereo"},
    {"kibb_jump1", "kibb_jump1 vol=0.5"},
    {"kibb_jump2", "kibb_jump2 vol=0.5"},
    {"kibb_jump3", "kibb_jump3 vol=0.5"},
    {"kibb_press1", "kibb_press1 vol=0.7"},
    {"lever_sound", "lever_sound offset=0.05"},
    {"rock_fall_water", "rock_fall_water offset=0.02"},
    {"bird_loop", "bird_loop vol=2"},
    {"water_splash", "water_splash offset=0.18"},
    {"mechanism2_loud", "mechanism2_loop vol=2"},
    {"stars_sound", "stars_sound vol=1.5"},
    {"throw_sound", "throw_sound vol=0.7"},
    {"roar_sound", "roar_sound vol=0.8"},
    {"water_splash1", "water_splash1 delay=0.3"},
    {"water_splash1_now", "water_splash1"},
    {"kibb_loser1", "kibb_loser1 delay=0.5"},
    {"apple_sound2", "apple_sound vol=2 delay=0.01"},
    {"drums_sound", "drums_sound vol=0.5"},
    {"stadiumSilent", "stadium vol=0.5"},
    {"food_j", "food_j offset=0.1"},
};

}  // namespace

// Joins the tuned and the plain names in one table. A plain name needs one entry in its list; a
// sound that needs options, or plays under another name, belongs among the tuned ones instead.
// Since a value is not looked up again, an alias does not inherit the options of the row it
// resembles: "spittle_sound" waits 1.55 seconds, while "spittle_sound_quick" plays the same clip
// at once. An alias that needs the same options must repeat them.
const QuestData::SoundTable& QuestData::Sounds() {
    // Built on the first call and kept until the program ends, so playing a sound costs a lookup
    // and not a rebuild. The lists are `constexpr` and therefore ready before any code runs, which
    // lets even the initialiser of another static object call this.
    static const SoundTable table = [] {
        // Options of a row combine with those of the caller and do not replace them.
        // "mechanism2_loud vol=0.5" meets "mechanism2_loop vol=2" and plays at 0.5 * 2 = 1, and
        // "water_splash1 delay=0.2" waits 0.2 + 0.3 = 0.5 seconds. A row's volume is thus the
        // level that a caller's `vol=1` stands for.
        SoundTable rows(std::begin(TUNED_SOUNDS), std::end(TUNED_SOUNDS));
        // The name serves as both key and value. A value without options parses to volume 1 and to
        // offset, delay and pan 0, so the caller's own options take effect unchanged. No name
        // stands in both lists; keep it so, or the two rows would compete for one key. A misspelt
        // name raises no error here: it shows when the sound is asked for, as a null handle from
        // `SoundFabric::start`.
        for (std::string_view name : PLAIN_SOUNDS) rows.emplace(name, name);
        return rows;
    }();
    // Returned by reference to a constant, so callers share one table and cannot add rows at run
    // time. The reference stays valid after the call because the table is static.
    return table;
}

// Keeps these names in a table apart from `Sounds`, so code that walks or counts the one does not
// meet the rows of the other. None of the names is also a key there, so a request means the same
// sound whichever table is searched first. Check this when adding a name to any of the lists.
const QuestData::SoundTable& QuestData::OwnSounds() {
    // A separate static, filled on the first call of this function; neither table needs the other
    // to be built before it.
    static const SoundTable table = [] {
        SoundTable rows;
        // All rows here are plain: "rope_lift" leads to "rope_lift", and "rope_lift vol=0.5" plays
        // that clip at 0.5 * 1. A sound that needs its own level or delay cannot be expressed in
        // this list, which holds names alone; it would need a list of pairs like `TUNED_SOUNDS`.
        for (std::string_view name : OWN_SOUNDS) rows.emplace(name, name);
        return rows;
    }();
    return table;
}

}  // namespace kibbo
