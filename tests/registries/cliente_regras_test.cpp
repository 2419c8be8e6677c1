// The client record's rules: the code rule, the folder-number numbering,
// the birthday and the portal password.
#include "registries/rules/cliente_regras.h"
#include "registries/rules/portal_regras.h"

#include "support/dbtest.h"
#include "support/scriptedprompts.h"

#include <gtest/gtest.h>
#include <QCryptographicHash>

using namespace lavrix;
using namespace lavrix::registries;

namespace {

class ClienteRegrasTest : public test::DbTest {
protected:
    // Stores one client or supplier, with the code doubling as the name. Left out, shortCode and
    // grupo are null variants, so the row has neither a folder number nor an economic group.
    void cliente(const QString& codigo, const QString& tipo = QStringLiteral("C"), const QString& status = QStringLiteral("Ativo"),
                 const QVariant& shortCode = {}, const QVariant& grupo = {})
    {
        db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF, Status, Short_code, GrupoCli) "
                                 "VALUES (:c, :c, :t, :s, :sc, :g)"),
                  {{"c", codigo}, {"t", tipo}, {"s", status}, {"sc", shortCode}, {"g", grupo}});
    }
    // The rules report a refusal through a prompt, which is recorded here and compared with the
    // expected text.
    test::ScriptedPrompts prompts;
};

TEST_P(ClienteRegrasTest, CodeRule)
{
    cliente("01.");
    cliente("01.02.");
    cliente("02.", "C", "Prospect");
    // A supplier, stored in capitals. The last case below types "forn1" and must still be refused,
    // so the duplicate check ignores case and covers suppliers too.
    cliente("FORN1", "F");
    // cliCnpj selects the rule: 0 checks CPF or CNPJ digits, 1 asks for the parent group, and 2
    // does neither. ing lifts the digit and parent checks, but not the duplicate check. An empty
    // mensagem means that no prompt may appear.
    struct Caso {
        const char* codigo;
        bool ing;
        int cliCnpj;
        bool aceito;
        const char* mensagem;
    };
    // For 529982247 the weights 10 to 2 give 295, remainder 9 by 11, so the first check digit is
    // 11 - 9 = 2. The weights 11 to 2 over ten digits give 347, remainder 6, so the second is 5.
    // Hence 25 passes and 24 fails. Seven digits fit neither document and get a message of their
    // own.
    const Caso casos[] = {
        {"52998224725", false, 0, true, ""},                        // valid CPF
        {"52998224724", false, 0, false, "Digito Verificador Invalido"},
        {"52998224724", true, 0, true, ""},                         // abroad: never checked
        {"11222333000181", false, 0, true, ""},                     // valid CNPJ
        {"11222333000182", false, 0, false, "Digito Verificador Invalido"},
        {"1234567", false, 0, false, "CPF/CGC Invalido"},
        {"01.02.003", false, 1, true, ""},
        {"01.03.003", false, 1, false, "Grupo ou Subgrupo não cadastrado"},
        {"01.03.003", true, 1, true, ""},
        {"01.05.", false, 1, true, ""},                             // needs 01.
        {"03.01", false, 1, false, "Grupo ou Subgrupo não cadastrado"},
        {"02.01", false, 1, false, "Grupo ou Subgrupo não cadastrado"}, // a prospect is no parent
        {"123", false, 1, true, ""},
        {"qualquer", false, 2, true, ""},
        {"123456789012345", false, 2, false, "O tamanho máximo do código é de 14 caracteres!"},
        {"01.02.", false, 2, false, "Código já existente para outro cliente ou fornecedor."},
        {"forn1", true, 2, false, "Código já existente para outro cliente ou fornecedor."},
    };
    for (const Caso& c : casos) {
        // Without this, an accepted code would still show the message of the refusal before it.
        prompts.clear();
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(VerificaCodigoCliente(db(), QString::fromUtf8(c.codigo), c.ing, c.cliCnpj), c.aceito);
        EXPECT_EQ(prompts.lastText(), QString::fromUtf8(c.mensagem));
    }
}

TEST_P(ClienteRegrasTest, NumberingOfAnEmptyTable)
{
    // Numbering starts at 1, filled with zeros to five digits, or to four under the "Erlum"
    // profile.
    EXPECT_EQ(CalculaShortCodeCliente(db(), "01.", {}, {}, false), "00001");
    EXPECT_EQ(CalculaShortCodeCliente(db(), "01.", {}, "Erlum", false), "0001");
}

TEST_P(ClienteRegrasTest, NumberingEdgeCases)
{
    cliente("01.02.003", "C", "Ativo", "00007");
    // The digits inside the text count, so X-0012 is worth 12 and is the highest number here. That
    // is why a new number below is 00013; had the supplier's 00090 counted, it would be 00091.
    cliente("05.", "A", "Ativo", "X-0012", "GRP");
    cliente("06.", "F", "Ativo", "00090");       // suppliers never count
    cliente("07.", "C", "Prospect", "00003", "PROS");
    struct Caso {
        const char* codigo;
        const char* grupo;
        const char* perfil;
        bool validaShortCode;
        const char* esperado;
    };
    // A related client passes on its own number; without one the highest plus one is given. Under
    // "Marvik" the code "01.02." matches no stored code exactly, and X-0012 is worth 0, so the
    // highest is 7 and the result 00008.
    const Caso casos[] = {
        {"01.02.", "", "", false, "00007"},          // the beginning of an existing code
        {"01.02.004", "", "", false, "00013"},       // no related client: highest (12) plus one
        {"09.", "GRP", "", false, "00012"},          // shares the economic group
        {"09.", "", "", false, "00013"},             // no group: "naotem9999"
        {"01.02.", "", "", true, "00013"},           // ValidaShortCode: always a new number
        {"01.02.", "", "Erlum", true, "0007"},       // Erlum ignores ValidaShortCode
        {"09.", "PROS", "", false, "00013"},         // prospects are no relatives
        {"", "", "", false, "00013"},                // no code: no code family
        {"01.02.003", "", "Marvik", false, "00007"}, // Marvik: the same code only
        {"01.02.", "", "Marvik", false, "00008"},    // and the whole text: X-0012 counts 0
    };
    for (const Caso& c : casos) {
        // Several cases share a code, so the profile is added to the trace to tell them apart.
        SCOPED_TRACE(c.codigo + std::string(" ") + c.perfil);
        EXPECT_EQ(CalculaShortCodeCliente(db(), c.codigo, c.grupo, c.perfil, c.validaShortCode), c.esperado);
    }
    // Five digits are a minimum width, not a limit: 99999 plus one grows to six digits and is not
    // cut.
    cliente("08.", "C", "Ativo", "99999");
    EXPECT_EQ(CalculaShortCodeCliente(db(), "10.", {}, {}, false), "100000");
}

LAVRIX_INSTANTIATE_DB_TEST(ClienteRegrasTest);

TEST(ClienteRegras, ParentGroup)
{
    // The last level is dropped even when the code is itself a group, so "01.02." gives "01.". A
    // top-level code gives an empty text, unlike core::GrupoPai, which returns such a code
    // unchanged.
    EXPECT_EQ(GrupoPaiCliente("01.02.003"), "01.02.");
    EXPECT_EQ(GrupoPaiCliente("01.02."), "01.");
    EXPECT_EQ(GrupoPaiCliente("01."), "");
    EXPECT_EQ(GrupoPaiCliente("123"), "");
}

TEST(ClienteRegras, Birthday)
{
    // The screen shows day/month, but the stored form is month first without a separator, so 05/11
    // becomes 1105. One-digit parts are filled with a zero, and an empty mask becomes "0000",
    // meaning no birthday.
    EXPECT_EQ(DataNascDigitada("05/11"), "1105");
    EXPECT_EQ(DataNascDigitada("0511"), "1105");
    EXPECT_EQ(DataNascDigitada("5/1"), "0105");
    EXPECT_EQ(DataNascDigitada("  /  "), "0000");
    EXPECT_EQ(DataNascDigitada(""), "0000");
    EXPECT_EQ(DataNascParaGravar("05/11", DataNascDigitada("05/11")), "1105");
    EXPECT_EQ(DataNascParaGravar("  /  ", DataNascDigitada("  /  ")), "0000");
    // The first argument is the field's content, the second the converted typed text. An empty
    // second one keeps the stored value; converting 1105 again would swap day and month, just as
    // 0511 turns into 1105.
    EXPECT_EQ(DataNascParaGravar("1105", ""), "1105");       // not typed: stays
    EXPECT_EQ(DataNascParaGravar("1105", "1105"), "1105");
    EXPECT_EQ(DataNascParaTela("1105"), "05/11");
    EXPECT_EQ(Aniversario("1105"), "05/11");
    EXPECT_EQ(Aniversario("0000"), "00/00");
    // A null, an empty text and "0000" all read as 00/00, so records without a birthday need no
    // special handling by the caller.
    EXPECT_EQ(Aniversario(QVariant()), "00/00");
    EXPECT_EQ(Aniversario(""), "00/00");
}

// The GED button of the client and supplier screens names the count only
// when there are documents.
TEST(ClienteRegras, GedCaption)
{
    // The count arrives already formatted in brackets. An empty one and "( 0 )" both drop the
    // given label too, leaving the plain "GED".
    const struct {
        const char* quantidade;
        const char* rotulo;
        const char* esperado;
    } casos[] = {
        {"", "GED Cliente", "GED"},
        {"( 0 )", "GED Cliente", "GED"},
        {"( 3 )", "GED Cliente", "GED Cliente ( 3 )"},
        {"( 12 )", "GED", "GED ( 12 )"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TextoBotaoGED(QString::fromLatin1(c.quantidade), QString::fromLatin1(c.rotulo)), QString::fromLatin1(c.esperado))
            << c.quantidade;
}

TEST(PortalRegras, Md5OfRfc1321)
{
    // The result must be plain MD5 in lower-case hex. The last two texts, of 62 and 80 characters,
    // need a second 64-byte block, which the shorter ones do not reach. The empty text is hashed
    // as well; refusing it is left to SenhaPortalParaGravar.
    const std::pair<const char*, const char*> vetores[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [texto, hash] : vetores) EXPECT_EQ(HashSenhaPortal(QString::fromLatin1(texto)), hash) << texto;
    // UTF-8 of the typed text: "é" is two bytes.
    EXPECT_EQ(HashSenhaPortal(QString::fromUtf8("é")), QString::fromLatin1(QCryptographicHash::hash(
                                                           QByteArray("\xc3\xa9"), QCryptographicHash::Md5).toHex()));
}

TEST(PortalRegras, LoginAndPassword)
{
    test::ScriptedPrompts prompts;
    EXPECT_TRUE(VerificaLoginPortal("ana"));
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_FALSE(VerificaLoginPortal("ana.souza"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Não são aceitos logins com o caracter '.'."));

    // The starting text shows whether the output was written. With an empty login it is set to
    // null even though a password was typed, so no password is kept without a login.
    QVariant gravar = "antes";
    EXPECT_TRUE(SenhaPortalParaGravar("", "segredo", gravar));
    EXPECT_TRUE(gravar.isNull());
    EXPECT_TRUE(SenhaPortalParaGravar("ana", "abc", gravar));
    EXPECT_EQ(gravar.toString(), "900150983cd24fb0d6963f7d28e17f72");
    prompts.clear();
    gravar = "antes";
    // A login without a password is refused with one prompt, and the output keeps its former
    // value, so the caller has nothing new to store.
    EXPECT_FALSE(SenhaPortalParaGravar("ana", "", gravar));
    EXPECT_EQ(gravar.toString(), "antes");
    EXPECT_EQ(prompts.records().size(), 1);
}

} // namespace
