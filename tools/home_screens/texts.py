"""Strings of the bat screen and the gym in the game's five languages."""

LANGS = ["ja", "en", "zh-Hans", "ko", "zh-Hant"]

NAMES = {
    "ja": ["ウッド", "メープル", "アッシュ", "バンブー", "アイアン", "スチール", "カーボン",
           "チタン", "メテオ", "コメット", "オーロラ", "ネビュラ", "ギャラクシー"],
    "en": ["Wood", "Maple", "Ash", "Bamboo", "Iron", "Steel", "Carbon", "Titan", "Meteor",
           "Comet", "Aurora", "Nebula", "Galaxy"],
    "zh-Hans": ["木棒", "枫木", "白蜡木", "竹棒", "铁棒", "钢棒", "碳纤维", "钛合金", "流星",
                "彗星", "极光", "星云", "银河"],
    "ko": ["우드", "메이플", "애시", "뱀부", "아이언", "스틸", "카본", "티탄", "메테오", "코멧",
           "오로라", "네뷸라", "갤럭시"],
    "zh-Hant": ["木棒", "楓木", "白蠟木", "竹棒", "鐵棒", "鋼棒", "碳纖維", "鈦合金", "流星",
                "彗星", "極光", "星雲", "銀河"],
}

WEAPON = {
    "lv": ["Lv", "Lv", "Lv", "Lv", "Lv"],
    "hp": ["HP", "HP", "HP", "HP", "HP"],
    "atk": ["ATK", "ATK", "ATK", "ATK", "ATK"],
    "cri": ["CRI", "CRI", "CRI", "CRI", "CRI"],
    "prt": ["PRT", "PRT", "PRT", "PRT", "PRT"],
    "buy": ["購入", "Buy", "购买", "구매", "購買"],
    "level_up": ["レベルアップ", "Level up", "升级", "레벨 업", "升級"],
    "power_up": ["パワーアップ", "Power up", "强化", "파워 업", "強化"],
    "power_up2": ["パワーアップ2", "Power up 2", "强化2", "파워 업 2", "強化2"],
    "level_max": ["レベルMAX！ 強化はミッションで", "Level MAX! Missions unlock power-ups",
                  "等级已满！完成任务解锁强化", "레벨 MAX! 미션으로 강화 해제", "等級已滿！完成任務解鎖強化"],
    "power_max": ["パワーアップ済み！ 次はミッションで", "Powered up! Missions unlock the next",
                  "已强化！完成任务解锁下一级", "파워 업 완료! 다음은 미션으로", "已強化！完成任務解鎖下一級"],
    "power_max2": ["フルパワー！", "Full power!", "已满级强化！", "풀 파워!", "已滿級強化！"],
    "day7": ["7日目のログインボーナスでもらえる", "The day 7 reward brings this bat",
             "第7天登录奖励可获得", "7일차 보상으로 받을 수 있어요", "第7天登入獎勵可獲得"],
    "explain": ["コインでバットを買って、レベルを上げよう！", "Buy bats with coins and level them up!",
                "用金币购买球棒并升级吧！", "코인으로 배트를 사고 레벨을 올리자!",
                "用金幣購買球棒並升級吧！"],
}

GYM = {
    "title": ["ジム", "Gym", "健身房", "체육관", "健身房"],
    "hp": ["HP", "HP", "HP", "HP", "HP"],
    "atk": ["ATK", "ATK", "ATK", "ATK", "ATK"],
    "time": ["スタミナ回復", "Stamina time", "体力恢复", "스태미나 회복", "體力恢復"],
    "gym": ["汗の量", "Sweat", "汗水", "땀", "汗水"],
    "lv": ["Lv", "Lv", "Lv", "Lv", "Lv"],
    "level_max": ["MAX", "MAX", "MAX", "MAX", "MAX"],
    "next_bonus": ["次のボーナス", "Next bonus", "下次奖励", "다음 보너스", "下次獎勵"],
    "get": ["ゲット", "Get!", "领取", "받기", "領取"],
    "level_up": ["レベルアップ！", "Level up!", "升级！", "레벨 업!", "升級！"],
    "gym_level_up": ["ジムレベルアップ！", "Gym level up!", "健身房升级！", "체육관 레벨 업!",
                     "健身房升級！"],
    "info_title": ["ジムへようこそ！", "Welcome to the gym!", "欢迎来到健身房！",
                   "체육관에 온 걸 환영해요!", "歡迎來到健身房！"],
    "info_1": ["汗とコインでトレーニング！", "Train with sweat and coins!", "用汗水和金币来训练！",
               "땀과 코인으로 트레이닝!", "用汗水和金幣來訓練！"],
    "info_2": ["HPとATKで全バットが強くなる", "HP and ATK make every bat stronger",
               "HP和ATK让所有球棒变强", "HP와 ATK로 모든 배트가 강해져요", "HP和ATK讓所有球棒變強"],
    "info_3": ["スタミナの回復が早くなる", "Stamina comes back sooner", "体力恢复得更快",
               "스태미나가 더 빨리 회복돼요", "體力恢復得更快"],
    "info_4": ["汗は5秒ごとにたまる", "Sweat builds up every 5 seconds", "每5秒积累汗水",
               "땀은 5초마다 쌓여요", "每5秒累積汗水"],
    "close": ["OK", "OK", "好的", "확인", "好的"],
    "away": ["マップ", "Map", "地图", "맵", "地圖"],
    "back": ["ジムへ戻る", "Back to the gym", "返回健身房", "체육관으로", "返回健身房"],
}


def tables():
    """{area: {lang: {key: text}}}"""
    out = {"home_weapon": {}, "home_gym": {}}
    for li, lang in enumerate(LANGS):
        w = {f"home_weapon.name_{n + 1}": NAMES[lang][n] for n in range(13)}
        w.update({f"home_weapon.{k}": v[li] for k, v in WEAPON.items()})
        out["home_weapon"][lang] = w
        out["home_gym"][lang] = {f"home_gym.{k}": v[li] for k, v in GYM.items()}
    return out
