/*
 * Walks the links between references by id, each walk keeping its own list of open work in place
 * of the call stack. One gathers everything below given references, the other cuts links that
 * close a circle. Child ids that the table lacks are passed over and stay in their lists.
 */
#include "data/views/ReferenceWalks.h"

namespace ovra {
namespace {

// Goes depth first from `top`. `onPath` holds the ids from `top` down to the current reference,
// and `seen` holds all ids visited so far, over several calls. Only a link to an id on the path
// closes a circle: with 0 → 1 → 2 → 0, the 0 is dropped from the children of 2. A child shared by
// two parents keeps both links.
void BreakCyclesBelow(const ReferenceTable& references, PictogramReference& top, QSet<int>& seen) {
    struct Step {
        PictogramReference* reference;
        qsizetype nextChild = 0;
    };
    QList<Step> path{{&top}};
    QSet<int> onPath{top.id};
    seen.insert(top.id);

    while (!path.isEmpty()) {
        Step& step = path.last();
        QList<int>& children = step.reference->Children;
        if (step.nextChild == children.size()) {
            onPath.remove(path.takeLast().reference->id);
        } else if (onPath.contains(children[step.nextChild])) {
            // `nextChild` stays, as the following child has just moved into this place.
            children.removeAt(step.nextChild);
        } else if (const auto child = references.Value(children[step.nextChild++]);
                   child && !seen.contains(child->id)) {
            seen.insert(child->id);
            onPath.insert(child->id);
            // Appending may move the steps in memory, so `step` must not be used after this.
            path.append({child.get()});
        }
    }
}

}  // namespace

QSet<int> Subtrees(const ReferenceTable& references, QList<int> tops) {
    QSet<int> found;
    while (!tops.isEmpty()) {
        const ReferencePtr reference = references.Value(tops.takeLast());
        // The check against `found` also ends the walk when the links run in a circle.
        if (reference && !found.contains(reference->id)) {
            found.insert(reference->id);
            tops.append(reference->Children);
        }
    }
    return found;
}

void BreakCycles(const ReferenceTable& references) {
    QSet<int> seen;
    // From the root first, so that the link that goes is the one leading back up.
    if (const ReferencePtr root = references.Value(0)) {
        BreakCyclesBelow(references, *root, seen);
    }
    // Then the references that the root does not reach, which may form circles of their own.
    for (const auto& [id, reference] : references) {
        if (!seen.contains(id)) {
            BreakCyclesBelow(references, *reference, seen);
        }
    }
}

}  // namespace ovra
