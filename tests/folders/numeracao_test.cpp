// Folder numbering as other screens call it, the free-key check and the
// next client reference, on both engines.
#include "pastatest.h"

#include "folders/record/fnumero_pasta.h"
#include "platform/text/texthelpers.h"

using namespace lavrix;
using lavrix::test::PastaTest;
using lavrix::ui::PromptKind;

namespace {

using ::lavrix::text::s;

// Checks against a database how a folder gets its number, its composite key and its next client
// reference. One test runs a table of masks and clients through FNumero_pasta, which takes the
// client code by reference, replaces it with the code to number under and fills in the number. The
// other follows the buttons: the key check, Numerar on a new folder and the reference counter.
// Rows inserted by pasta() stay for the whole test, so the expected numbers depend on what was
// inserted before.
class NumeracaoPastas : public PastaTest {
protected:
    void pasta(const char* codigo, const char* numero)
    {
        // Codigo_Comp is the code, a hyphen and the number, the same shape Numerar is expected to
        // produce: pasta("AXB", "1") is stored under AXB-1.
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero) VALUES (:cc, :c, :n)",
                  {{"cc", s(codigo) + '-' + s(numero)}, {"c", s(codigo)}, {"n", s(numero)}});
    }
};

TEST_P(NumeracaoPastas, EdgeCasesThroughFNumero_pasta)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF, Short_code) VALUES ('SIL', 'Silva', 'C', 'SILVA'), "
              "('NOV', 'Novo', 'C', 'NOVO'), ('SEM', 'Sem', 'C', NULL)");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, sigla_setor) VALUES ('TR', 'Trabalho', 'TRB')");
    pasta("SILVA", "000041");
    // A number with letters must not disturb the sequence: SILVA still goes from 000041 to 000042.
    pasta("SILVA", "ABC");
    for (const char* n : {"MG-TJMG-001", "MG-TJMG-002", "MG-TJMG-003", "MG-TJMG-004"}) pasta("SILVA", n);
    pasta("NOVO", "99");
    // Eleven digits do not fit in 32 bits, so the expected 12345678902 needs a wider type for the
    // sequence.
    pasta("BIG", "12345678901");
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF, Short_code) VALUES ('BIG', 'Grande', 'C', 'BIG')");
    struct Caso {
        const char* mascara;
        bool sigla;
        const char* cliente;
        const char* tipo;
        const char* uf;
        const char* tribunal;
        bool ok;
        // Client code expected after the call, on failure too: SILVA in the Tipo de Projeto case,
        // where the short code was already put in, but SEM and SIL where numbering stopped before
        // that.
        const char* codigo;
        const char* numero;
        const char* mensagem; // nullptr: no message
        PromptKind tipoMensagem;
    };
    // With UU-TTTT-SSS, MG and TJMG01 give the prefix MG-TJMG-, the tribunal cut to four letters,
    // and the four folders stored under that prefix make the next number 005. That case succeeds
    // and still shows a message. An empty mask gives six digits, as in 000001.
    const Caso casos[] = {
        {"CCCCCC", false, "SIL", "", "", "", true, "SILVA", "000042", nullptr, PromptKind::Information},
        {"CCCCCC", true, "SIL", "", "", "", true, "TRBSILVA", "000042", nullptr, PromptKind::Information},
        {"UU-TTTT-SSS", false, "SIL", "", "MG", "TJMG01", true, "SILVA", "MG-TJMG-005",
         "O campo Tribunal/local contem mais dados que o tamanho estipulado pela Máscara. O sistema irá numerar a pasta "
         "mas informacões podem ser perdidas.",
         PromptKind::Information},
        {"PP/CCCC", false, "SIL", "", "", "", false, "SILVA", "",
         "O campo Tipo de Projeto/Processo necessário para a numeração não foi preenchido. Preencha o campo e tente "
         "novamente.",
         PromptKind::Error},
        {"CC", false, "NOV", "", "", "", true, "NOVO", "100", nullptr, PromptKind::Information},
        // Lower-case letters are copied; the sequence continues the client's
        // whole numbers, written in full when it outgrows its run.
        {"cc-CC", false, "NOV", "", "", "", true, "NOVO", "cc-100", nullptr, PromptKind::Information},
        {"CCC", false, "SEM", "", "", "", false, "SEM", "",
         "O cliente não possui o Short Code Preenchido em seu Cadastro. Impossível numerar.", PromptKind::Error},
        {"CCC", false, "", "", "", "", false, "", "", "O cliente não foi preenchido. Impossível numerar.", PromptKind::Error},
        {"CCCC", false, "CLI", "", "", "", true, "00042", "0001", nullptr, PromptKind::Information},
        {"", false, "CLI", "", "", "", true, "00042", "000001", nullptr, PromptKind::Information},
        {"", false, "BIG", "", "", "", true, "BIG", "12345678902", nullptr, PromptKind::Information},
        {"", true, "SIL", "", "", "", false, "SIL", "", "O setor de custo não foi preenchido. Impossível numerar.",
         PromptKind::Error},
    };
    for (const Caso& c : casos) {
        ajuste("Mask_Num_Proc", s(c.mascara));
        ajuste("usa_sigla_centro", c.sigla ? 1 : 0);
        QString cliente = s(c.cliente), numero;
        prompts.clear();
        // The sector is passed only where TRB is expected in front of the code. The last case
        // leaves it empty with usa_sigla_centro on, which must be refused.
        const QString setor = c.sigla && s(c.codigo).startsWith("TRB") ? QStringLiteral("TR") : QString();
        EXPECT_EQ(folders::FNumero_pasta(cliente, numero, s(c.tipo), s(c.uf), s(c.tribunal), setor), c.ok) << c.mascara;
        EXPECT_EQ(cliente, s(c.codigo)) << c.mascara;
        // After a refusal the number is not compared, so the empty strings in the failing rows
        // assert nothing.
        if (c.ok) {
            EXPECT_EQ(numero, s(c.numero)) << c.mascara;
        }
        if (c.mensagem) {
            ASSERT_FALSE(prompts.records().isEmpty()) << c.mascara;
            EXPECT_EQ(prompts.records().first().text, s(c.mensagem)) << c.mascara;
            EXPECT_EQ(prompts.records().first().kind, c.tipoMensagem) << c.mascara;
        } else {
            EXPECT_TRUE(prompts.records().isEmpty()) << c.mascara;
        }
    }
    // The numbering writes nothing.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas"), 8);
}

TEST_P(NumeracaoPastas, KeyCheckAndButtons)
{
    pasta("AXB", "1");
    // True is the answer for a key that a folder already has. In a LIKE comparison the underscore
    // of A_B-1 would match the X, and the percent sign would match the 1.
    EXPECT_TRUE(folders::ValidaCodigoComp("AXB-1"));
    EXPECT_FALSE(folders::ValidaCodigoComp("A_B-1")); // not a pattern
    EXPECT_FALSE(folders::ValidaCodigoComp("AXB-%"));

    // "&Numerar" on a new folder.
    ajuste("Mask_Num_Proc", "CCCC");
    auto& p = nova(QString(), QString());
    ASSERT_TRUE(folders::Numerar(p));
    EXPECT_EQ(p.value("Codigo").toString(), "00042");
    EXPECT_EQ(p.value("Numero").toString(), "0001");
    EXPECT_EQ(p.value("Codigo_Comp").toString(), "00042-0001");

    // "<-- Numerar": the greatest reference made of digits, plus one.
    EXPECT_EQ(folders::ProximaReferenciaCliente(db()), "1");
    db().exec("UPDATE Rirod_Pastas SET RefCliente = '99'");
    pasta("AXB", "2");
    db().exec("UPDATE Rirod_Pastas SET RefCliente = 'A100' WHERE Numero = '2'");
    pasta("AXB", "3");
    // As text, 100 sorts before 99 and the next reference would be 100; the expected 101 needs a
    // comparison by value.
    db().exec("UPDATE Rirod_Pastas SET RefCliente = '100' WHERE Numero = '3'");
    EXPECT_EQ(folders::ProximaReferenciaCliente(db()), "101");
    auto& q = existente("00042-000009");
    // The call itself puts the dataset in edit and leaves the new reference unsaved.
    folders::NumeraReferenciaCliente(q);
    EXPECT_EQ(q.state(), db::DataSetState::Edit);
    EXPECT_EQ(q.value("RefCliente").toString(), "101");
}

LAVRIX_INSTANTIATE_DB_TEST(NumeracaoPastas);

} // namespace
