// Person and place names: role labelling of a segmentation's words, role
// patterns, and the recognised names written into the word graph.
#pragma once

#include <memory>
#include <vector>

#include "context_stat.h"
#include "dictionary.h"
#include "segmentation.h"
#include "tag_lattice.h"
#include "viterbi.h"
#include "word_graph.h"

namespace sirvan {

inline constexpr std::int32_t kBeginRole = 100;
inline constexpr std::int32_t kEndRole = 101;

struct RoleModel {
    const CDictionary& roles;
    const CContextStat& table;
    const TransitionCosts& costs;
    const CDictionary& core;
};

// Role candidates of one word, each with its share of a name's cost.
void RoleCandidates(const SegWord& word, const RoleModel& model, std::vector<TagCandidate>& out);

// Starts fetching what the role lookups of the graph's searched words will
// read first, so that they wait for memory together.
void PrefetchRoles(const WordGraph& graph, const RoleModel& model);

// Role candidates of the words of every segmentation of the list.
std::unique_ptr<TagLattice> RoleLattice(const SegmentationList& list, int atomCount, const RoleModel& model);

// Labels every word with a role.
void TagRoles(Segmentation& segmentation, TagLattice& lattice, const RoleModel& model);

// Cost of words first .. first + count - 1 playing their chosen roles.
double NameCost(const Segmentation& segmentation, int first, int count);

// Both read the roles chosen by TagRoles with the person or place model.
void RecognisePersons(const Segmentation& segmentation, WordGraph& graph);
void RecognisePlaces(const Segmentation& segmentation, WordGraph& graph);

}  // namespace sirvan
