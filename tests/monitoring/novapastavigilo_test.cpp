// The new folder from the robot's case cover: the cover's dates and the
// choosers' containment, the client proposed for a party, the creation
// checks, and the creation on both engines (one transaction for folder,
// instance and robot link; each movement and the hearing on its own).
#include "vigilotest.h"

#include "monitoring/data/eventosvigilo.h"
#include "monitoring/data/novapastavigilostore.h"
#include "monitoring/rules/importacaovigilo.h"
#include "monitoring/rules/novapastavigilo.h"
#include "monitoring/screens/tfrm_vigilo_nova_pasta.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lavrix::test {
namespace {

using namespace monitoring;
using ::lavrix::text::s;

// This is the punctuated form the cover brings. The database columns checked below hold the same
// number as digits only, 00012341320208260100.
const QString kProcesso = s("0001234-13.2020.8.26.0100");
// The key ties the robot's row to its events. SetUp writes the same text literally in its SQL, so
// the two must change together.
const QString kChave = s("Tessar_And_0001234-13.2020.8.26.0100");

TEST(ConverterDataVigilo, DateTextsOfTheCover)
{
    // The word "null" gives an empty text, a date without time gets 00:00:00, milliseconds are
    // dropped, and a text that is no date comes back unchanged.
    const struct {
        const char* de;
        const char* para;
    } casos[] = {{"null", ""},
                 {"2024-03-05", "05/03/2024 00:00:00"},
                 {"2024-03-05T14:15:16.000", "05/03/2024 14:15:16"},
                 {"ontem", "ontem"}};
    for (const auto& c : casos) EXPECT_EQ(ConverterData(QString::fromUtf8(c.de)), QString::fromUtf8(c.para)) << c.de;
}

TEST(ItemPorConteudoVigilo, TheFirstItemInListOrderThatContainsOrIsContained)
{
    const QStringList tribunais{s("Justiça Federal"), s("TJSP - São Paulo"), s("TJSP - São Paulo / Foro Central Cível")};
    // Item 1 is contained in the text sought and item 2 contains it. Both match, and the earlier
    // one wins.
    EXPECT_EQ(ItemPorConteudo(tribunais, s("TJSP - São Paulo / Foro Central")), 1);
    // The comparison ignores case. The text lies inside item 2 only.
    EXPECT_EQ(ItemPorConteudo(tribunais, s("foro central cível")), 2);
    // An empty text is contained in any string, so without its own rule it would choose the first
    // item.
    EXPECT_EQ(ItemPorConteudo(tribunais, s("")), -1);
    EXPECT_EQ(ItemPorConteudo(tribunais, s("TRT 2")), -1);
}

TEST(FaltaNaNovaPastaVigilo, TheFirstMissingFieldIsTold)
{
    // The values go in by position, so a member added to or moved in NovaPastaVigilo shifts them.
    // The fields left as {} are the ones the check does not require.
    NovaPastaVigilo n{s("1"), s("C1"), s("Banco"), s("01"), s("Cível"), s("C1"), s("000001"), {}, {}, s("Ativo"),
                      {},      {},      {},        {},      s("SP"),   s("São Paulo"), s("TJ.SP"), s("1"), {}};
    EXPECT_FALSE(FaltaNaNovaPasta(n));
    // The pointer to member lets one loop blank a different field in each case.
    const struct {
        QString NovaPastaVigilo::*campo;
        const char* mensagem;
    } casos[] = {{&NovaPastaVigilo::nomeCliente, "Favor selecionar o cliente !"},
                 {&NovaPastaVigilo::descricaoSetor, "Favor selecionar o setor !"},
                 {&NovaPastaVigilo::numero, "Favor numerar a pasta !"},
                 {&NovaPastaVigilo::uf, "Favor selecionar UF da distribuição !"},
                 {&NovaPastaVigilo::comarca, "Favor selecionar a Comarca da distribuição !"},
                 {&NovaPastaVigilo::tribunal, "Favor selecionar o Tribunal da distribuição !"},
                 {&NovaPastaVigilo::instancia, "Favor selecionar a Instância da distribuição !"},
                 {&NovaPastaVigilo::status, "Favor selecionar o Status do processo !"}};
    for (const auto& c : casos) {
        // A fresh copy each round keeps the earlier blanks out, so exactly one field is missing.
        NovaPastaVigilo falta = n;
        // A single space counts as missing. The client and sector codes stay filled, so it is the
        // names that the check reads.
        falta.*(c.campo) = s(" ");
        EXPECT_EQ(FaltaNaNovaPasta(falta).value_or(QString()), QString::fromUtf8(c.mensagem));
    }
}

// The fixture stores what the robot would have left for one case, plus the clients, the sector and
// the keywords. nova() then describes a folder that matches those rows.
class NovaPastaVigiloTest : public VigiloTest {
protected:
    void SetUp() override
    {
        VigiloTest::SetUp();
        // A skip raised in the base SetUp returns from that function only, so this one has to stop
        // by itself before it touches the database.
        if (IsSkipped()) return;
        // The clients differ in TipoCF so that a supplier with a similar name can be told apart.
        // The two keywords give code 1.02 to an event that mentions "sentença" and code 1.01 to
        // the next hearing.
        db().execBatch(s("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF) VALUES ('C1', 'Banco Aurora', 'C'), "
                         "('C2', 'Comércio 100% Lira', 'A'), ('F1', 'Aurora Fornecedora', 'F');"
                         "INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('01', 'Cível', 1);"
                         "INSERT INTO Rirod_PluvoConfigMov (palavra_chave, cod_movimentacao) VALUES "
                         "('sentença', '1.02'), ('[PROX.AUDIENCIA]', '1.01');"
                         "INSERT INTO Rirod_PluvoMovimento (chave, nr_processo) VALUES "
                         "('Tessar_And_0001234-13.2020.8.26.0100', '00012341320208260100');"));
        // The first event contains a configured keyword and the second contains none, so the two
        // take different paths to their movement code.
        evento(1, "2026-03-01 10:00:00", "Sentença publicada");
        evento(2, "2026-03-02 11:00:00", "Juntada de petição");
    }
    // The id given here is the robot's. The table's own key, codigo, is not set, and movements are
    // linked by that one.
    void evento(qlonglong id, const char* data, const char* texto)
    {
        db().exec(s("INSERT INTO Rirod_PluvoHistorico (id, chave, data, Texto, importado) VALUES (:i, :c, :d, :t, 0)"),
                  {{"i", id}, {"c", kChave}, {"d", QString::fromLatin1(data)}, {"t", QString::fromUtf8(texto)}});
    }
    // The lawyer is left unset on purpose, so the creation has to fall back on the user's. Code
    // and number join into C1-000001, the key the tests look for.
    NovaPastaVigilo nova()
    {
        NovaPastaVigilo n;
        n.processo = kProcesso;
        n.cliente = s("C1");
        n.nomeCliente = s("Banco Aurora");
        n.setor = s("01");
        n.descricaoSetor = s("Cível");
        n.codigo = s("C1");
        n.numero = s("000001");
        n.descricao = s("Procedimento Comum");
        n.status = s("Ativo");
        // The value is text in Brazilian form, with a point for thousands and a comma for
        // decimals, and must be stored as 10000.5.
        n.valorCausa = s("10.000,50");
        n.uf = s("SP");
        n.comarca = s("São Paulo");
        n.tribunal = s("TJ.SP");
        n.instancia = s("1");
        // A set date is what makes the creation write a hearing to the agenda.
        n.proximaAudiencia = QDateTime(QDate(2026, 4, 2), QTime(14, 0));
        return n;
    }
};

TEST_P(NovaPastaVigiloTest, TheClientProposedForAParty)
{
    // A null cliente means that nobody should be proposed.
    const struct {
        const char *nome, *nome2, *cliente;
    } casos[] = {
        {"BANCO AURORA S.A.", "", "C1"},      // the client's name inside the party's
        {"Maria", "comercio 100% lira", "C2"}, // the second name, accents and "%" as typed
        {"Maria", "", nullptr},               // an empty second name matches nobody
        {"Comércio%Lira", "", nullptr},        // "%" is no wildcard
        {"Aurora Fornecedora", "", nullptr},   // suppliers are not proposed
    };
    for (const auto& c : casos) {
        const auto r = ClienteDaParte(db(), QString::fromUtf8(c.nome), QString::fromUtf8(c.nome2));
        // Both sides become plain strings, so a missing result compares equal to a missing
        // expectation.
        EXPECT_EQ(r ? r->codigo.toStdString() : std::string(), c.cliente ? std::string(c.cliente) : std::string()) << c.nome;
    }
}

TEST_P(NovaPastaVigiloTest, CreatesTheFolderItsInstanceMovementsAndHearing)
{
    // The situation is asserted before anything else because the rows read below exist only if the
    // folder was created.
    const ResultadoNovaPasta r = CriaPastaVigilo(db(), nova(), s("ANA"), s("ADV1"));
    ASSERT_EQ(r.situacao, ResultadoNovaPasta::Situacao::Criada) << r.mensagem.toStdString();
    EXPECT_TRUE(r.falhas.isEmpty());
    db::Query p = db().select(s("SELECT NumPrc1, Cod_Migra, ValorCausa, Advogado, Cad_Por, Moeda, StatusPrc, UF "
                                "FROM Rirod_Pastas WHERE Codigo_Comp = 'C1-000001'"));
    ASSERT_TRUE(p.next());
    EXPECT_EQ(p.text("NumPrc1"), "00012341320208260100");
    EXPECT_EQ(p.text("Cod_Migra"), "VigiloNovaPasta");
    EXPECT_DOUBLE_EQ(p.value("ValorCausa").toDouble(), 10000.5);
    EXPECT_EQ(p.text("Advogado"), "ADV1"); // none chosen: the user's
    EXPECT_EQ(p.text("Cad_Por"), "ANA");
    EXPECT_EQ(p.text("StatusPrc"), "Ativo");
    // No filter is needed, since this test creates a single folder with a single instance.
    db::Query d = db().select(s("SELECT D_NumPrc, D_Atual, ChavePluvoRobot FROM Rirod_Distribuicao"));
    ASSERT_TRUE(d.next());
    EXPECT_EQ(d.text("D_NumPrc"), "00012341320208260100");
    EXPECT_EQ(d.toInt("D_Atual"), 1);
    EXPECT_EQ(d.text("ChavePluvoRobot"), kChave);
    // The robot's own row now names the folder. It starts out null, which the duplicate test
    // relies on.
    EXPECT_EQ(scalar("SELECT codigo_comp FROM Rirod_PluvoMovimento").toString(), "C1-000001");
    // One movement per event, linked by the event's local key; the one without
    // a keyword and without "Todas" gets 999.
    db::Query m = db().select(s("SELECT m.CodMov, m.Advogado FROM Rirod_ProcMov m JOIN Rirod_PluvoHistorico h "
                                "ON h.codigo = m.codigo_hist_Pluvo ORDER BY h.data"));
    // The inner join drops a movement without a link to its event, so two codes here also prove
    // two links. In date order they are the sentence, 1.02, and the petition, 999.
    QStringList codigos;
    while (m.next()) codigos << m.text("CodMov");
    EXPECT_EQ(codigos, (QStringList{s("1.02"), s("999")}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_PluvoHistorico WHERE importado = 0"), 2); // as the robot left them
    db::Query a = db().select(s("SELECT CodMov, Data_Prazo, Aviso_dias, Obs FROM Rirod_agenda_table"));
    ASSERT_TRUE(a.next());
    // The code comes from the [PROX.AUDIENCIA] keyword row.
    EXPECT_EQ(a.text("CodMov"), "1.01");
    EXPECT_EQ(a.dateTime("Data_Prazo"), QDateTime(QDate(2026, 4, 2), QTime(14, 0)));
    EXPECT_EQ(a.toInt("Aviso_dias"), 1);
    // The text has the moment of insertion in its middle, which changes with each run, so only its
    // start and its end are compared.
    EXPECT_TRUE(a.text("Obs").startsWith(s("Prazo gerado pelo Vigilo, onde identificou uma próxima audiência para o dia "
                                           "(02/04/2026 14:00:00) \nEste registro foi inserido no dia ")));
    EXPECT_TRUE(a.text("Obs").endsWith(s("pelo módulo \"Nova Pasta Vigilo\".Usuário : ANA")));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo IN ('TPastas', 'qryDistribuicao')"), 2);

    // The results screen's import of such an event only marks it.
    EventoVigilo ev;
    // The database assigned this key, so it is read back through the robot's id.
    ev.codigo = scalar("SELECT codigo FROM Rirod_PluvoHistorico WHERE id = 1").toLongLong();
    ev.pasta = s("C1-000001");
    // The event already has its movement from the creation. Importing it again must report the
    // link, and the count below must stay at 2.
    EXPECT_TRUE(ImportarMovimentacao(db(), ev, s("1.02")).jaVinculada);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcMov"), 2);
}

TEST_P(NovaPastaVigiloTest, ANumberTakenMeanwhileWritesNothing)
{
    // The row comes from another connection, after the number was chosen but before the folder is
    // created, as when two users take the same number.
    db::Database outro = secondConnection();
    outro.exec(s("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente) VALUES ('C1-000001', 'C1', '000001', 'C1')"));
    const ResultadoNovaPasta r = CriaPastaVigilo(db(), nova(), s("ANA"), s("ADV1"));
    EXPECT_EQ(r.situacao, ResultadoNovaPasta::Situacao::Duplicada);
    EXPECT_EQ(r.mensagem, s("Atenção, foi encontrada uma pasta com a númeração C1-000001 no banco de dados.\n"
                            "Favor gerar um novo número !."));
    // The rows that would follow the folder are missing too, and the robot's row keeps its null
    // link, so the refusal leaves nothing half written.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Distribuicao"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcMov"), 0);
    EXPECT_TRUE(scalar("SELECT codigo_comp FROM Rirod_PluvoMovimento").isNull());
}

TEST_P(NovaPastaVigiloTest, AFailingMovementIsToldWhileTheRestIsWritten)
{
    // The trigger rejects only descriptions that start with "Juntada", which is the second event.
    // In the PostgreSQL function, RETURN NEW is what lets the other movement through, as a null
    // there would silently skip the row.
    if (engine() == db::Engine::SQLite)
        db().execBatch(s("CREATE TRIGGER falha_mov BEFORE INSERT ON Rirod_ProcMov WHEN NEW.Descricao LIKE 'Juntada%' "
                         "BEGIN SELECT RAISE(ABORT, 'falha injetada'); END"));
    else
        db().execBatch(s("CREATE FUNCTION falha_mov() RETURNS trigger AS $$ BEGIN IF NEW.Descricao LIKE 'Juntada%' THEN "
                         "RAISE EXCEPTION 'falha injetada'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql;\n"
                         "CREATE TRIGGER falha_mov BEFORE INSERT ON Rirod_ProcMov FOR EACH ROW EXECUTE FUNCTION falha_mov();"));
    const ResultadoNovaPasta r = CriaPastaVigilo(db(), nova(), s("ANA"), s("ADV1"));
    // A failed movement does not undo the folder. The situation stays Criada and the failure is
    // told in falhas.
    ASSERT_EQ(r.situacao, ResultadoNovaPasta::Situacao::Criada);
    ASSERT_EQ(r.falhas.size(), 1);
    EXPECT_TRUE(r.falhas.first().startsWith(s("Erro ao criar a movimentação !\n")));
    EXPECT_TRUE(r.falhas.first().contains(s("falha injetada")));
    // The sentence was written and the petition was not. The folder and the hearing are there as
    // well, because they do not share the movement's transaction.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcMov"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_agenda_table"), 1);
}

TEST_P(NovaPastaVigiloTest, TheWindowFillsFromTheCoverAndChecksBeforeCreating)
{
    // The window is filled and read without being shown.
    TFrm_Vigilo_Nova_Pasta w;
    CapaProcessoVigilo capa;
    capa.classeNatureza = s("Procedimento Comum");
    capa.distribuicaoData = s("2020-05-06");
    capa.juiz = s("Dr. Paulo");
    capa.assuntoExtra = s("Cobrança");
    // The lower-case state must still find "SP" in the list.
    capa.uf = s("sp");
    // The first hearing is empty, so the fill has to pass over it and take the second.
    capa.audiencias = {QString(), s("2026-04-02T14:00:00")};
    // The party has its name, no second name, a role and one lawyer. The parties' memo shows the
    // name and the role, without the lawyer.
    capa.partes = {ParteCapaVigilo{s("Banco Aurora S.A."), QString(), s("Autor"), {s("Dra. Lia")}}};
    prompts.clear();
    w.preencheCapa(capa);
    EXPECT_EQ(w.findChild<QLineEdit*>("Edt_Descricao")->text(), "Procedimento Comum");
    EXPECT_EQ(w.findChild<QLineEdit*>("Edt_DataCadastro")->text(), "06/05/2020 00:00:00");
    // The notes gather the judge and the subjects of the cover, one per line under fixed labels.
    EXPECT_EQ(w.findChild<QPlainTextEdit*>("Memo_Obs")->toPlainText(), "JUIZ : Dr. Paulo\nASSUNTOS : Cobrança");
    EXPECT_EQ(w.findChild<QLineEdit*>("Edt_ProximaAudiencia")->text(), "02/04/2026 14:00:00");
    EXPECT_EQ(w.findChild<QComboBox*>("Cb_UF")->currentText(), "SP");
    EXPECT_EQ(w.findChild<QPlainTextEdit*>("Memo_Partes")->toPlainText(), "Banco Aurora S.A. ( Autor ) ");
    // Nobody chose a client. The party's name, "Banco Aurora S.A.", contains "Banco Aurora", which
    // is client C1.
    EXPECT_EQ(w.findChild<QLineEdit*>("Edt_Cliente")->text(), "C1");
    // Without a sector the creation stops at its check, nothing written.
    prompts.clear();
    EXPECT_TRUE(click(&w, "Btn_CriarPasta"));
    // The client was already filled from the party, so the sector is the first gap in the order of
    // the check.
    EXPECT_EQ(prompts.lastText(), "Favor selecionar o setor !");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas"), 0);
}

} // namespace

// This covers the TEST_P cases of the fixture. The plain TEST cases above need no database and run
// once.
LAVRIX_INSTANTIATE_DB_TEST(NovaPastaVigiloTest);

} // namespace lavrix::test
