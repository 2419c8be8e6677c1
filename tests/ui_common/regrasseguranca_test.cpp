/*
 * Checks which security rule reaches a user, first through the pattern matcher alone and then
 * through the full resolution against the database. In the second part each case lists rules, a
 * user and the expected winner. The helper resolve empties the two rule tables, stores the rules
 * on a single control, runs the resolution and returns the label of the rule that came out. That
 * label is only a marker, and an empty one means that no rule applied. The user's security groups
 * live in a table that resolve leaves alone, so they are inserted once before the cases.
 */
#include "support/dbtest.h"

#include "ui_common/regrasseguranca.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::ui_common;

namespace {

// The pattern has to cover the whole text, without regard to case. "D7" therefore fails on
// "P4D7C1" while "%D7%" passes, the percent signs taking "P4" and "C1".
TEST(PadraoAcesso, CasaComoPatindexSobreOTextoInteiro)
{
    struct Caso {
        const char* padrao;
        const char* texto;
        bool casa;
    };
    // In "P_D7%" the underscore takes exactly one character, the "4", and the percent sign takes
    // "C1". Brackets list or, with a caret, exclude characters. A bracket that is never closed
    // stands for itself, and a dot has no special meaning, so "a.b" does not match "axb".
    const Caso casos[] = {
        {"%D7%", "P4D7C1", true}, {"D7", "P4D7C1", false}, {"D7", "D7", true},   {"d7", "D7", true},
        {"P_D7%", "P4D7C1", true}, {"[PR]4%", "R4D1", true}, {"[^P]4", "P4", false}, {"[a-c]1", "B1", true},
        {"3", "3,7", false},       {"%3%", "3,7", true},     {"[P", "[P", true},     {"a.b", "axb", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(casaPadrao(QString::fromUtf8(c.padrao), QString::fromUtf8(c.texto)), c.casa) << c.padrao << " / " << c.texto;
}

class ResolucaoRegrasTest : public test::DbTest {
protected:
    struct Regra {
        int tipo;
        const char* conteudo;
        const char* marca; // kept in Seca_Label to tell which rule won
        int idForm = 0;
    };

    // The winning rule's mark for the control, empty when no rule applies.
    QString resolve(const QList<Regra>& regras, const core::ComponentRulesRequest& usuario)
    {
        // Each call starts from empty rule tables; a rule left by the previous case could
        // otherwise win this one.
        db().exec(QStringLiteral("DELETE FROM Rirod_secAcesso"));
        db().exec(QStringLiteral("DELETE FROM Rirod_secComponente"));
        const int secId = db().scalar(QStringLiteral("INSERT INTO Rirod_secComponente (Sec_Form, Sec_componente, IDForm) "
                                                     "VALUES ('Form_Pastas', 'DBEdit1', 0) RETURNING Sec_id"))
                              .toInt();
        // Rules go in by list order, and that order matters: it decides between two rules of the
        // same type.
        for (const Regra& r : regras)
            db().exec(QStringLiteral("INSERT INTO Rirod_secAcesso (Seca_Sec_id, Seca_tipo, Seca_conteudo, Seca_Visible, "
                                     "Seca_edit, Seca_obrigatorio, Seca_Label) VALUES (:s, :t, :c, 1, 1, 0, :m)"),
                      {{QStringLiteral("s"), secId},
                       {QStringLiteral("t"), r.tipo},
                       {QStringLiteral("c"), QString::fromUtf8(r.conteudo)},
                       {QStringLiteral("m"), QString::fromUtf8(r.marca)}});
        const QList<RegraResolvida> resolvidas = resolveRegrasComponentes(db(), usuario);
        // The rules all hang on one control, so more than one result would mean that the choice of
        // a winner failed.
        EXPECT_LE(resolvidas.size(), 1);
        return resolvidas.isEmpty() ? QString() : resolvidas.first().label;
    }

    // The defaults describe a user with access "P4" and no sector, group, unit or profile, so a
    // case names only what it is about.
    static core::ComponentRulesRequest usuario(const char* codigo, const char* acesso = "P4", const char* setor = "",
                                               const char* grupo = "", const char* unidade = "", QStringList perfis = {})
    {
        core::ComponentRulesRequest u;
        u.usuario = QString::fromUtf8(codigo);
        u.acesso = QString::fromUtf8(acesso);
        u.setor = QString::fromUtf8(setor);
        u.grupo = QString::fromUtf8(grupo);
        u.unidade = QString::fromUtf8(unidade);
        u.perfis = perfis;
        return u;
    }
};

TEST_P(ResolucaoRegrasTest, EscolheARegraDoMenorTipoQueAlcancaOUsuario)
{
    // ANA belongs to the security groups 5 and 6.
    db().exec(QStringLiteral("INSERT INTO Rirod_SecUsers (SecGU_SecG_id, JS_Codigo) VALUES (5, 'ANA'), (6, 'ANA')"));
    struct Caso {
        const char* nome;
        QList<Regra> regras;
        core::ComponentRulesRequest usuario;
        const char* vence;
    };
    // The lowest type wins whatever the insertion order: type 0 beats a type 99 stored before it.
    // For sectors the rule must lie at or below the user's own: "01.02.03" reaches a user of
    // "01.02", while "01" does not. An empty sector or group on the user matches nothing, not even
    // an empty rule. Profiles are compared as one text, so "3" fails for a user with 3 and 7 but
    // "%3%" passes. In the last case both groups apply and the first stored rule wins, although
    // its group number is the higher.
    const QList<Caso> casos{
        {"todos oculto e regra do usuário", {{99, "", "todos"}, {0, "ANA", "usuario"}}, usuario("ANA"), "usuario"},
        {"todos para os demais", {{99, "", "todos"}, {0, "ANA", "usuario"}}, usuario("BIA"), "todos"},
        {"grupo antes do setor", {{4, "01.02.03", "setor"}, {2, "6", "grupo"}}, usuario("ANA", "P4", "01.02"), "grupo"},
        {"grupo de que não participa", {{2, "7", "grupo"}}, usuario("ANA"), ""},
        {"advogado sem setor", {{4, "01", "setor"}}, usuario("ANA", "P4", ""), ""},
        {"regra 01.02.03 para o setor 01.02", {{4, "01.02.03", "setor"}}, usuario("ANA", "P4", "01.02"), "setor"},
        {"regra 01 para o setor 01.02", {{4, "01", "setor"}}, usuario("ANA", "P4", "01.02"), ""},
        {"grupo de advogados", {{8, "SOCIOS", "grupoadv"}}, usuario("ANA", "P4", "", "socios"), "grupoadv"},
        {"advogado sem grupo", {{8, "", "grupoadv"}}, usuario("ANA"), ""},
        {"outra unidade", {{12, "SP", "unidade"}}, usuario("ANA", "P4", "", "", "RJ"), ""},
        {"padrão %D7%", {{16, "%D7%", "acesso"}}, usuario("ANA", "P4D7C1"), "acesso"},
        {"D7 dentro de outro acesso", {{16, "D7", "acesso"}}, usuario("ANA", "P4D7C1"), ""},
        {"D7 exato", {{16, "D7", "acesso"}}, usuario("ANA", "D7"), "acesso"},
        {"perfil escolhido sozinho", {{18, "3", "perfil"}}, usuario("ANA", "P4", "", "", "", {"3"}), "perfil"},
        {"perfil entre outros", {{18, "3", "perfil"}}, usuario("ANA", "P4", "", "", "", {"3", "7"}), ""},
        {"padrão de perfis", {{18, "%3%", "perfil"}}, usuario("ANA", "P4", "", "", "", {"3", "7"}), "perfil"},
        {"dois grupos: a primeira regra", {{2, "6", "primeira"}, {2, "5", "segunda"}}, usuario("ANA"), "primeira"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(resolve(c.regras, c.usuario), QString::fromUtf8(c.vence)) << c.nome;
}

LAVRIX_INSTANTIATE_DB_TEST(ResolucaoRegrasTest);

} // namespace
