/*
 * Checks how a character counted in one given-name role is also filed under the others, in the
 * counts the call returns.
 */
#include "role_model.h"

#include <gtest/gtest.h>

#include "gbk.h"
#include "name_roles.h"

using namespace segtrain;

TEST(ShareGivenRoles, AGivenCharacterIsFiledOnceInTheGivenRolesItLacks) {
    DictionaryCounts persons;
    persons.Add(Gbk("江"), kSurname, 4);
    persons.Add(Gbk("泽"), kGivenFirst, 3);
    persons.Add(Gbk("民"), kGivenSecond, 2);
    persons.Add(Gbk("民"), kGivenSingle, 5);
    persons.Add(Gbk("说"), kAfterName, 7);

    // 泽 has only kGivenFirst, so it gains the other two roles at 1 each; 民 gains only kGivenFirst
    // and keeps its 2 and 5.
    DictionaryCounts shared = ShareGivenRoles(persons);
    EXPECT_EQ(shared.Count(Gbk("泽"), kGivenFirst), 3);
    EXPECT_EQ(shared.Count(Gbk("泽"), kGivenSecond), 1);
    EXPECT_EQ(shared.Count(Gbk("泽"), kGivenSingle), 1);
    EXPECT_EQ(shared.Count(Gbk("民"), kGivenFirst), 1);
    EXPECT_EQ(shared.Count(Gbk("民"), kGivenSecond), 2);
    EXPECT_EQ(shared.Count(Gbk("民"), kGivenSingle), 5);
    // Surnames and context words take no given-name role.
    EXPECT_EQ(shared.Total(Gbk("江")), 4);
    EXPECT_EQ(shared.Total(Gbk("说")), 7);
}
