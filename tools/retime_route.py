#!/usr/bin/env python3
# Re-times an input-script route for the screens that pause the game. A route is authored as if nothing
# stopped the game; this plays it headless, finds each pause (time scale 0 under a stage clear, a rating
# prompt or a revive offer), taps those screens closed as a player would (Next, Not now, watch the video),
# and shifts the rest of the route by the length of the pause. Headless runs are deterministic, so the
# result replays exactly. The routes as authored live in app/scenarios/routes/; the scripts the tests play
# beside them in app/scenarios/ are made from those with this tool.
#
#   tools/retime_route.py ROUTE.jsonl OUT.jsonl FRAMES [roomrun options...]
#
# Needs build/roomrun. Prints each pause and the end state.
import json, subprocess, os, shutil, sys, tempfile
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
if len(sys.argv) < 4:
    sys.exit('usage: tools/retime_route.py ROUTE.jsonl OUT.jsonl FRAMES [roomrun options...]')
src, out, frames = sys.argv[1], sys.argv[2], int(sys.argv[3])
extra = sys.argv[4:]
WORK = tempfile.mkdtemp(prefix='roomrun-retime-')
TAPS = {'CheckPointGUI': 'CheckPointGUI/Panel/NextButton', 'RateGUI': 'RateGUI/Panel/closeButton', 'ReviveGUI': 'ReviveGUI/Panel/AcceptButton'}
events = [json.loads(l) for l in open(src) if l.strip()]
if any(e.get('tap') in TAPS.values() for e in events):
    sys.exit(f'{src}: the route already taps the pausing screens; give the route as authored, without them')
def run(evs, probe_from, total):
    d = WORK + '/run'; shutil.rmtree(d, ignore_errors=True); os.makedirs(d + '/p')
    lines = list(evs) + [{"frame": f, "state": f"{d}/p/{f}.json"} for f in range(probe_from, total)]
    lines.sort(key=lambda e: e['frame'])
    with open(d + '/s.jsonl', 'w') as fh:
        for e in lines: fh.write(json.dumps(e) + '\n')
    subprocess.run([os.path.join(ROOT, 'build', 'roomrun'), '--headless', '--frames', str(total), '--data-dir', d + '/data',
                    '--input-script', d + '/s.jsonl', '--state-out', d + '/end.json'] + extra,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    states = {}
    for f in range(probe_from, total):
        p = f'{d}/p/{f}.json'
        if os.path.exists(p): states[f] = json.load(open(p))
    return states, json.load(open(d + '/end.json'))
start = 0
while True:
    states, end = run(events, start, frames)
    f = next((f for f in sorted(states) if states[f]['timeScale'] == 0 and
              any(s in TAPS for s in states[f]['screens'])), None)
    if f is None: break
    screens = [s for s in states[f]['screens'] if s in TAPS]
    # A tap can land on something in front (the app-open ad of a first launch): tap again a little later.
    for attempt in range(8):
        first = f + 20 + 120 * attempt
        taps = [(first + 40 * k, TAPS[s]) for k, s in enumerate(reversed(screens))]
        # The rest of the route waits until the pause is measured.
        later = [dict(e, frame=e['frame'] + 100000) if e['frame'] >= f else e for e in events]
        states2, _ = run(later + [{"frame": t, "tap": p} for t, p in taps], f, first + 1800)
        r = next((g for g in sorted(states2) if g > taps[-1][0] and states2[g]['timeScale'] != 0), None)
        if r is not None: break
    if r is None: sys.exit(f'the pause at {f} ({screens}) never ends')
    shift = r - f
    events = [dict(e, frame=e['frame'] + shift) if e['frame'] >= f else e for e in events]
    events += [{"frame": t, "tap": p} for t, p in taps]
    events.sort(key=lambda e: e['frame'])
    print('pause', f, '->', r, screens, file=sys.stderr)
    start = r + 1
    frames += shift
print('frames', frames, 'end', {k: end.get(k) for k in ('world', 'room', 'checkpointCount', 'screens', 'coins')},
      'deaths', end.get('player', {}).get('deaths'), file=sys.stderr)
with open(out, 'w') as fh:
    for e in events: fh.write(json.dumps(e, separators=(', ', ': ')) + '\n')
shutil.rmtree(WORK, ignore_errors=True)
