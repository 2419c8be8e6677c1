// The folder-security conditions of the reports as a table of users over one
// small base, on a Rirod_Pastas alias and on a view's Pasta column alike.
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/services/regrasperfil.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "reports/rules/segurancapastas.h"
#include "support/dbtest.h"

namespace lavrix::test {
namespace {

using namespace reports;

// Three folders that differ in client, unit, lawyer and confidential mark, so a case can tell
// which rule hid which folder. SetUp stores them and visiveis() asks what a given context still
// lets through.
class SegurancaPastasTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip or fatal assertion in the base SetUp only leaves that function, so its outcome is
        // tested here before inserting into a base that may not be there.
        if (IsSkipped() || HasFatalFailure()) return;
        // F1 confidential of lawyer ADV1 (partner SOC, signing lawyer ASS),
        // F2 open, client C2 of unit U2; F3 open, no unit.
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Unidade, Advogado, AdvogadoSocio, "
                  "pasta_confidencial) VALUES ('F1', 'C1', '1', 'C1', 'U1', 'ADV1', 'SOC', 1), "
                  "('F2', 'C2', '2', 'C2', 'U2', 'ADV2', NULL, 0), ('F3', 'C1', '3', 'C1', NULL, 'ADV2', NULL, NULL)");
        // ASS stands only in this table, not in a column of F1, so his case passes only if the
        // condition looks here too.
        db().exec("INSERT INTO rirod_pastas_adv (Codigo_Comp, Codigo) VALUES ('F1', 'ASS')");
    }

    // Returns the folder codes that survive the context's condition, in code order. The condition
    // is built either on the table alias P or on the column V.Pasta, and the statement below must
    // use the matching alias.
    QStringList visiveis(const ContextoSegurancaPastas& c, bool pelaVisao)
    {
        const db::SqlCondition cond = pelaVisao ? CondicaoSegurancaPastas(c, ReferenciaPasta::coluna("V.Pasta"))
                                                : CondicaoSegurancaPastas(c, ReferenciaPasta::tabela("P"));
        // Both statements name their column Codigo so one loop reads either, and 1 = 1 gives the
        // appended AND clause a condition to follow.
        const QString sql = pelaVisao ? QStringLiteral("SELECT V.Pasta AS Codigo FROM vw_rirod_pastas_comp V WHERE 1 = 1")
                                      : QStringLiteral("SELECT P.Codigo_Comp AS Codigo FROM Rirod_Pastas P WHERE 1 = 1");
        db::Query q = db().select(sql + cond.andClause() + QStringLiteral(" ORDER BY 1"), cond.params());
        QStringList r;
        while (q.next()) r << q.text("Codigo");
        return r;
    }
};

TEST_P(SegurancaPastasTest, CadaRegraRestringeAsPastasDoRelatorio)
{
    struct Caso {
        const char* nome;
        std::function<void(ContextoSegurancaPastas&)> ajusta;
        QStringList esperadas;
    };
    // Switches the confidential rule on for one lawyer, with or without the P6 access. The
    // returned function copies both arguments, as it runs after this call has ended.
    const auto confidencial = [](const char* advogado, bool p6) {
        return [=](ContextoSegurancaPastas& c) {
            c.usaPastaConfidencial = true;
            c.advogado = QString::fromLatin1(advogado);
            c.acessoConfidencial = p6;
        };
    };
    // Only F1 is marked confidential: F2's 0 and F3's NULL both count as open. Likewise F3, having
    // no unit, is not shown to a user tied to U2.
    const Caso casos[] = {
        {"sem regra", [](ContextoSegurancaPastas&) {}, {"F1", "F2", "F3"}},
        {"confidencial de outro advogado", confidencial("ADV2", false), {"F2", "F3"}},
        {"confidencial sem advogado", confidencial("", false), {"F2", "F3"}},
        {"confidencial com P6", confidencial("ADV2", true), {"F1", "F2", "F3"}},
        {"confidencial do advogado", confidencial("ADV1", false), {"F1", "F2", "F3"}},
        {"confidencial do sócio", confidencial("SOC", false), {"F1", "F2", "F3"}},
        {"confidencial do assinante", confidencial("ASS", false), {"F1", "F2", "F3"}},
        {"confidencial desligado", [](ContextoSegurancaPastas& c) { c.advogado = "ADV2"; }, {"F1", "F2", "F3"}},
        {"regra de registro",
         [](ContextoSegurancaPastas& c) {
             // The rule is handed the column to test, so the same function serves P.Codigo_Comp
             // and V.Pasta.
             c.regraRegistro = [](const QString& col) { return db::SqlCondition(col + " <> ?", {QStringLiteral("F3")}); };
         },
         {"F1", "F2"}},
        {"perfil IN",
         [](ContextoSegurancaPastas& c) { c.clientesPerfil = QStringList{"C2"}; },
         {"F2"}},
        {"perfil NOT IN",
         [](ContextoSegurancaPastas& c) {
             c.clientesPerfil = QStringList{"C2"};
             c.clientesPerfilNegados = true;
         },
         {"F1", "F3"}},
        {"perfil IN vazio", [](ContextoSegurancaPastas& c) { c.clientesPerfil = QStringList{}; }, {}},
        {"perfil NOT IN vazio",
         [](ContextoSegurancaPastas& c) {
             // A list that is set but empty differs from one never set: as IN it lets no folder
             // through, as NOT IN it hides none.
             c.clientesPerfil = QStringList{};
             c.clientesPerfilNegados = true;
         },
         {"F1", "F2", "F3"}},
        {"usuário do cliente", [](ContextoSegurancaPastas& c) { c.clienteVinculado = "C1"; }, {"F1", "F3"}},
        {"usuário da unidade", [](ContextoSegurancaPastas& c) { c.unidadeFixa = "U2"; }, {"F2"}},
        {"todas juntas",
         [](ContextoSegurancaPastas& c) {
             // The rules add up: ADV2 without P6 loses F1, client C1 loses F2, and F3 is left.
             c.usaPastaConfidencial = true;
             c.advogado = "ADV2";
             c.clienteVinculado = "C1";
         },
         {"F3"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ContextoSegurancaPastas ctx;
        c.ajusta(ctx);
        EXPECT_EQ(visiveis(ctx, false), c.esperadas);
        EXPECT_EQ(visiveis(ctx, true), c.esperadas);
    }
}

TEST_P(SegurancaPastasTest, ContextoVemDaSessaoENaoDosControles)
{
    core::setDatabase(db());
    struct Seguranca : core::SegurancaRegistro {
        bool PodeMovimentarPasta(const QString&, bool) override { return true; }
        void LimpaRegistraSemEditar() override {}
        db::SqlCondition RetornaSegurancaSQL(const QString&, const QString&, const QString&, const QString&,
                                             const QString& coluna, bool) override
        {
            return db::SqlCondition(coluna + " <> ?", {QStringLiteral("F2")});
        }
    };
    core::installService<core::SegurancaRegistro>(std::make_shared<Seguranca>());
    // The session's codes must be set before the context is taken from it below.
    core::session().clientCode = QStringLiteral("C1");
    core::session().lawyerCode = QStringLiteral("ADV1");
    const ContextoSegurancaPastas c = contextoSegurancaDaSessao();
    EXPECT_EQ(c.clienteVinculado, "C1");
    EXPECT_EQ(c.advogado, "ADV1");
    // F1 and F3 are client C1's folders; F1 is confidential, but ADV1 is its lawyer.
    EXPECT_EQ(visiveis(c, true), (QStringList{"F1", "F3"}));
    // Service, session and database are shared by the whole process, so they are reset for the
    // tests that follow. The checks above are EXPECT, not ASSERT, so a failed one still reaches
    // this point.
    core::installService<core::SegurancaRegistro>(nullptr);
    core::session().clear();
    core::setDatabase({});
}

TEST(SegurancaPastas, ReferenciasInvalidasSaoRecusadas)
{
    ContextoSegurancaPastas c;
    c.clienteVinculado = "C1";
    // A column or alias goes into the statement as text and cannot be bound as a parameter, so
    // anything beyond a plain name must be refused.
    EXPECT_THROW(CondicaoSegurancaPastas(c, ReferenciaPasta::coluna("V.Pasta; DROP")), std::invalid_argument);
    EXPECT_THROW(CondicaoSegurancaPastas(c, ReferenciaPasta::tabela("P P")), std::invalid_argument);
}

LAVRIX_INSTANTIATE_DB_TEST(SegurancaPastasTest);

} // namespace
} // namespace lavrix::test
