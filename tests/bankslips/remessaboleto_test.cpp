// The slip remittance on both engines: the account's number taken once,
// the log and its list, the due-date comparison, the listing, the titles'
// values, and the file written with its number and log in one transaction,
// read back by the fixed positions of the bank's layout.
#include "bancosteste.h"
#include "remessateste.h"
#include "support/dbtest.h"
#include "support/scriptedprompts.h"

#include "bankslips/data/remessadados.h"
#include "bankslips/rules/bancos/registrobancos.h"
#include "bankslips/rules/remessaboleto.h"
#include "platform/db/query.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <thread>
#include <unistd.h>

namespace lavrix::bankslips::remessaboleto_test {

using bancosteste::campo;
using bancosteste::reais;
using bancosteste::u;

class Remessa : public test::DbTest {
protected:
    void SetUp() override
    {
        // The base class goes first: preparaContas writes its accounts through db().
        DbTest::SetUp();
        remessateste::preparaContas(db());
    }

    using Boleto = remessateste::Boleto;
    int boleto(const Boleto& b) { return remessateste::insereBoleto(db(), b); }

    // A remittance already sent with the slip at that due date.
    void jaEnviado(int id, const QDate& vencimento)
    {
        // This takes a real number from BRA: each call moves the account's counter on by one and
        // adds a log row. Tests that compare either must read it after the last call.
        const std::optional<RemessaNumerada> r = GeraNumeroRemessa(db(), u("BRA"), QString(), 1, reais("100"), u("ANA"));
        ASSERT_TRUE(r.has_value());
        // The due date stored in this list row is what VencimentoAlteradoRemessa later compares
        // with.
        ASSERT_TRUE(GravaBoletoRemessaLista(db(), r->codigo, id, vencimento, reais("100")));
    }

    int seq(const char* conta = "BRA")
    {
        // A NULL counter would read as 0 here, so a test that cares about the difference needs its
        // own query.
        return db().scalar(u("SELECT seq_remessa_boleto FROM Rirod_Banco WHERE Codigo = :c"), {{u("c"), u(conta)}}).toInt();
    }
    int remessas() { return db().scalar(u("SELECT COUNT(*) FROM Rirod_Boleto_Remessa")).toInt(); }

    ListagemRemessa lista(const QList<int>& ids)
    {
        // Always lists for account BRA, whatever account the slips belong to.
        Resultado<ListagemRemessa> l = ListaBoletosRemessa(db(), ids, u("BRA"), programa.path());
        EXPECT_TRUE(l.ok()) << l.erro().toStdString();
        // A failed listing is recorded and an empty one returned, since a helper with a return
        // value cannot use a fatal assertion.
        return l.ok() ? l.valor() : ListagemRemessa();
    }

    // Generates over every listed row, checked, answering the due-date
    // question with sim.
    Resultado<RemessaGerada> gera(const ListagemRemessa& l, const QString& destino, bool sim = true,
                                  const TaxasRemessa& taxas = {})
    {
        QList<EscolhaRemessa> escolhas;
        // The rows are passed on in the listing's order with the operation shown there, and the
        // titles reach the file in that same order.
        for (const LinhaRemessa& r : l.linhas) escolhas << EscolhaRemessa{r.boleto.codigo, r.operacao, true};
        // Counts for this call alone, so a second generation in the same test starts again from
        // zero.
        perguntas = 0;
        // The callback stands in for the question to the user. It is counted so that tests can
        // check how often it is asked.
        const TitulosRemessa t = MontaTitulosRemessa(db(), l.configuracao, escolhas, taxas, [&](const BoletoRemessa&) {
            ++perguntas;
            return sim;
        });
        // Ids of the slips that were checked above but left out while the titles were built.
        desmarcados = t.desmarcados;
        // The count is that of the rows chosen, including any unchecked in the meantime. The total
        // is a fixed figure and not the sum of the slips.
        return GravaRemessaBoletos(db(), l.configuracao, t, {u("BRA"), destino, int(escolhas.size()), reais("999.99"), u("ANA")});
    }

    static QStringList leArquivo(const QString& caminho) { return remessateste::leArquivo(caminho); }

    test::ScriptedPrompts prompts;
    QTemporaryDir programa;
    QTemporaryDir pasta;
    int perguntas = 0;
    QList<int> desmarcados;
};

TEST_P(Remessa, FifteenGivesFifteenAndLeavesSixteenWithTheLogRowOfTheCall)
{
    const std::optional<RemessaNumerada> r =
        GeraNumeroRemessa(db(), u("BRA"), u("/srv/remessas/bradesco/CB010101.REM"), 3, reais("350.50"), u("ANA"));
    ASSERT_TRUE(r.has_value());
    // preparaContas leaves the account at 15. The call hands out the stored number and stores the
    // next one.
    EXPECT_EQ(r->numero, 15);
    EXPECT_EQ(seq(), 16);
    auto q = db().select(u("SELECT usuario, qtd_arquivos, valor_total, nome_arquivo, diretorio_arquivo, codigo_conta_bancaria, "
                           "data, erro FROM Rirod_Boleto_Remessa WHERE codigo = :c"),
                         {{u("c"), r->codigo}});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text(u("usuario")), u("ANA"));
    EXPECT_EQ(q.toInt(u("qtd_arquivos")), 3);
    EXPECT_EQ(q.money(u("valor_total")), reais("350.50"));
    // The one path given is split into two columns, and the folder is stored without its final
    // slash.
    EXPECT_EQ(q.text(u("nome_arquivo")), u("CB010101.REM"));
    EXPECT_EQ(q.text(u("diretorio_arquivo")), u("/srv/remessas/bradesco"));
    EXPECT_EQ(q.text(u("codigo_conta_bancaria")), u("BRA"));
    EXPECT_TRUE(q.dateTime(u("data")).isValid());
    EXPECT_EQ(q.toInt(u("erro")), 0);
}

TEST_P(Remessa, TheFileNameAndFolderOfAPath)
{
    // Both kinds of separator are understood on any system, so a Windows path splits on Linux too.
    // A bare name leaves the folder empty.
    const struct {
        const char* caminho;
        const char* nome;
        const char* pasta;
    } casos[] = {
        {"C:\\Remessas\\Bradesco\\CB0101.REM", "CB0101.REM", "C:\\Remessas\\Bradesco"},
        {"/home/ana/CB0101.REM", "CB0101.REM", "/home/ana"},
        {"CB0101.REM", "CB0101.REM", ""},
        {"", "", ""},
    };
    for (const auto& c : casos) {
        const CaminhoRemessa p = SeparaCaminhoRemessa(u(c.caminho));
        EXPECT_EQ(p.nome, u(c.nome)) << c.caminho;
        EXPECT_EQ(p.diretorio, u(c.pasta)) << c.caminho;
    }
}

TEST_P(Remessa, ANumberOfZeroOrNoneIsRefusedWithNoRowAndNoChange)
{
    for (const char* valor : {"0", "NULL", "-3"}) {
        // The value goes into the SQL text because NULL has to arrive as a keyword. As a bound
        // string it would be ordinary text.
        db().exec(u("UPDATE Rirod_Banco SET seq_remessa_boleto = %1 WHERE Codigo = 'BRA'").arg(u(valor)));
        EXPECT_FALSE(GeraNumeroRemessa(db(), u("BRA"), QString(), 1, reais("1"), u("ANA")).has_value()) << valor;
        // Read back as text with a marker for NULL, so that NULL and 0 stay apart and a refused
        // call that changed one into the other would be noticed.
        EXPECT_EQ(db().scalar(u("SELECT COALESCE(CAST(seq_remessa_boleto AS VARCHAR(10)), 'nulo') FROM Rirod_Banco "
                                "WHERE Codigo = 'BRA'"))
                      .toString(),
                  QString::fromLatin1(valor) == u("NULL") ? u("nulo") : u(valor));
    }
    // An account that does not exist is refused in the same way as one without a number.
    EXPECT_FALSE(GeraNumeroRemessa(db(), u("NAOHA"), QString(), 1, reais("1"), u("ANA")).has_value());
    // Checked after all four refusals: none of them may leave a log row behind.
    EXPECT_EQ(remessas(), 0);
}

TEST_P(Remessa, TwoConnectionsNeverGetTheSameNumberAndEachItsOwnRow)
{
    // One list per thread. Neither thread touches the other's, so no lock is needed.
    QList<std::pair<int, int>> dados[2];
    auto tira = [&](int k) {
        // Each thread opens its own connection, so the two compete for the number inside the
        // database and not over a shared object.
        db::Database c = testDatabase().connect();
        for (int i = 0; i < 40; ++i) {
            db::Transaction t(c);
            // k is passed as the file count only to mark the row: it tells afterwards which thread
            // inserted it.
            const std::optional<RemessaNumerada> r = GeraNumeroRemessa(c, u("BRA"), QString(), k, reais("1"), u("ANA"));
            t.commit();
            if (r) dados[k] << std::pair{r->numero, r->codigo};
        }
        c.close();
    };
    std::thread a(tira, 0), b(tira, 1);
    // Both threads must have finished before their lists are read.
    a.join();
    b.join();
    QSet<int> numeros;
    for (int k = 0; k < 2; ++k) {
        // Every call has to succeed: a number lost to a lock conflict would show up here as a list
        // shorter than 40.
        ASSERT_EQ(dados[k].size(), 40);
        for (const auto& [numero, codigo] : dados[k]) {
            numeros.insert(numero);
            // The id answered is the row this connection inserted.
            EXPECT_EQ(db().scalar(u("SELECT qtd_arquivos FROM Rirod_Boleto_Remessa WHERE codigo = :c"), {{u("c"), codigo}}).toInt(),
                      k);
        }
    }
    // The set drops duplicates, so 80 entries mean that no number was given twice.
    EXPECT_EQ(numeros.size(), 80);
    // 15 to start with plus 80 taken: no number was skipped either.
    EXPECT_EQ(seq(), 95);
}

TEST_P(Remessa, TheDueDateComparedWithTheLatestRemittanceByTheDay)
{
    const int id = boleto({});
    EXPECT_FALSE(VencimentoAlteradoRemessa(db(), id, QDate(2027, 5, 20)));  // never sent
    jaEnviado(id, QDate(2027, 5, 20));
    EXPECT_FALSE(VencimentoAlteradoRemessa(db(), id, QDate(2027, 5, 20)));
    EXPECT_TRUE(VencimentoAlteradoRemessa(db(), id, QDate(2027, 5, 25)));
    // The second remittance becomes the reference. Going back to the 20th is then a change,
    // although that date was once sent.
    jaEnviado(id, QDate(2027, 5, 25));
    EXPECT_FALSE(VencimentoAlteradoRemessa(db(), id, QDate(2027, 5, 25)));
    EXPECT_TRUE(VencimentoAlteradoRemessa(db(), id, QDate(2027, 5, 20)));
    // The time of day does not count.
    db().exec(u("UPDATE Rirod_Boleto_Remessa_Lista SET vencimento = :v"), {{u("v"), QDateTime(QDate(2027, 5, 25), QTime(17, 30))}});
    EXPECT_FALSE(VencimentoAlteradoRemessa(db(), id, QDate(2027, 5, 25)));
}

TEST_P(Remessa, TheListingShowsOpenAndCancelledSlipsWithTheirOperation)
{
    const int aberto = boleto({.nossoNumero = "11", .vencimento = QDate(2027, 5, 20)});
    const int alterado = boleto({.nossoNumero = "12", .vencimento = QDate(2027, 5, 25)});
    const int canceladoNovo = boleto({.nossoNumero = "13", .situacao = 2, .vencimento = QDate(2027, 5, 20)});
    const int canceladoEnviado = boleto({.nossoNumero = "14", .situacao = 2, .vencimento = QDate(2027, 5, 10)});
    // Situation 3, paid, and the slip of another account must both be missing from the listing,
    // although their ids are passed in.
    const int pago = boleto({.nossoNumero = "15", .situacao = 3});
    const int outraConta = boleto({.nossoNumero = "16", .conta = "SEMUN"});
    // Sent for the 20th and now due on the 25th, which makes it a due-date change and not a new
    // entry.
    jaEnviado(alterado, QDate(2027, 5, 20));
    jaEnviado(canceladoEnviado, QDate(2027, 5, 10));

    const ListagemRemessa l = lista({aberto, alterado, canceladoNovo, canceladoEnviado, pago, outraConta});
    EXPECT_EQ(l.conta, u("BRA"));
    EXPECT_EQ(l.textoConta, u("1234 - 98765"));
    // Rows follow the due date, 10, 20, 20 and 25 May, and not the order in which the ids are
    // passed.
    const struct {
        int id;
        const char* rotulo;
        int imagem;
    } esperados[] = {
        {canceladoEnviado, "ENV.CANCELAMENTO", 1},
        {canceladoNovo, "ENV.CANCELAMENTO", 1},  // same due date: the higher id first
        {aberto, "ENV.REMESSA", 0},
        {alterado, "ENV.ALT.VENCIMENTO", 2},
    };
    // Fatal, because the loop indexes the rows by the length of the expected table.
    ASSERT_EQ(l.linhas.size(), std::size(esperados));
    for (size_t i = 0; i < std::size(esperados); ++i) {
        EXPECT_EQ(l.linhas[i].boleto.codigo, esperados[i].id) << i;
        EXPECT_EQ(RotuloOperacaoRemessa(l.linhas[i].operacao), u(esperados[i].rotulo)) << i;
        EXPECT_EQ(ImagemOperacaoRemessa(l.linhas[i].operacao), esperados[i].imagem) << i;
    }
    // The assignor is the account's unit, without accents.
    const Cedente& c = l.configuracao.cedente;
    EXPECT_EQ(c.nome, u("Advocacia Sao Joao"));
    EXPECT_EQ(c.cpfCnpj, u("11222333000181"));
    EXPECT_EQ(c.endereco.logradouro, u("Rua Tres"));
    EXPECT_EQ(c.endereco.cep, u("30110000"));
    EXPECT_EQ(c.agencia, u("1234"));
    EXPECT_EQ(c.codigoCedente, u("4567"));
    EXPECT_EQ(l.configuracao.layoutRemessa, LayoutArquivo::Cnab400);
}

TEST_P(Remessa, AnAccountWithoutUnitOrRowStopsTheListing)
{
    const int semUnidade = boleto({.conta = "SEMUN"});
    // No account is passed. The listing goes by the slip's own account and stops at its missing
    // unit.
    const Resultado<ListagemRemessa> l = ListaBoletosRemessa(db(), {semUnidade}, QString(), programa.path());
    ASSERT_FALSE(l.ok());
    EXPECT_EQ(l.erro(), u("O cadastro da conta bancária não está associado em uma unidade !"));
    // An unknown account gives another message than an account without a unit, so the user can
    // tell the two apart.
    const Resultado<ConfiguracaoBoleto> c = ConfigBoletoRemessa(db(), u("NAOHA"), ConfiguracaoBoleto());
    ASSERT_FALSE(c.ok());
    EXPECT_EQ(c.erro(), u("Cadastro da conta bancária não encontrado no banco de dados !"));
}

TEST_P(Remessa, ABradescoFileWithItsNumberLogAndListInOneGo)
{
    // Both rounds share one database, so numbers and log rows carry over. The checks therefore
    // compare with values read at the start of each round, not with constants.
    for (const bool sim : {true, false}) {
        SCOPED_TRACE(sim ? "yes" : "no");
        // Each round its own nosso números (one account never repeats one).
        const char* const nn[] = {sim ? "21" : "41", sim ? "22" : "42", sim ? "23" : "43", sim ? "24" : "44"};
        const int aberto = boleto({.nossoNumero = nn[0], .vencimento = QDate(2027, 5, 20), .valor = "1000"});
        const int alterado = boleto({.nossoNumero = nn[1], .vencimento = QDate(2027, 5, 25), .valor = "250.5"});
        const int enviadoCancelado = boleto({.nossoNumero = nn[2], .situacao = 2, .vencimento = QDate(2027, 5, 30)});
        // Cancelled and never in a remittance: it is listed but must be left out of the file.
        const int nuncaEnviado = boleto({.nossoNumero = nn[3], .situacao = 2, .vencimento = QDate(2027, 6, 1)});
        jaEnviado(alterado, QDate(2027, 5, 20));
        jaEnviado(enviadoCancelado, QDate(2027, 5, 30));
        // Read after the two jaEnviado calls above, which each took a number.
        const int numero = seq();
        const int antes = remessas();

        const Resultado<RemessaGerada> r = gera(lista({aberto, alterado, enviadoCancelado, nuncaEnviado}), pasta.path(), sim);
        ASSERT_TRUE(r.ok()) << r.erro().toStdString();
        // Of the four slips only the one with a changed due date leads to a question.
        EXPECT_EQ(perguntas, 1);
        EXPECT_EQ(desmarcados, QList<int>{nuncaEnviado});
        EXPECT_EQ(r->numero, numero);
        EXPECT_EQ(seq(), numero + 1);
        EXPECT_EQ(remessas(), antes + 1);
        // Hidden files are listed too, so a leftover working file would make this fail.
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{r->nomeArquivo});
        EXPECT_EQ(MensagemRemessaGerada(*r), u("Arquivo gerado com sucesso em ") + pasta.path() + u("/") + r->nomeArquivo);

        // The file by the bank's positions.
        const QStringList linhas = leArquivo(QDir(pasta.path()).filePath(r->nomeArquivo));
        // Fatal: the lines below are addressed by index, up to the trailer.
        ASSERT_EQ(linhas.size(), 2 + 3 * 2);  // header, three titles with their message records, trailer
        EXPECT_EQ(campo(linhas[0], 1, 11), u("01REMESSA01"));
        // campo takes a start and a length, so this is the seven digits at 111 to 117.
        EXPECT_EQ(campo(linhas[0], 111, 7).toInt(), numero);
        const struct {
            int id;
            const char* ocorrencia;
            const char* nossoNumero;
        } titulos[] = {{aberto, "01", nn[0]}, {alterado, sim ? "06" : "01", nn[1]}, {enviadoCancelado, "02", nn[2]}};
        for (int i = 0; i < 3; ++i) {
            // Each title takes two lines after the header: the details sit at indexes 1, 3 and 5,
            // their messages at 2, 4 and 6.
            const QString& d = linhas[1 + 2 * i];
            EXPECT_EQ(campo(d, 1, 1), u("1")) << i;
            // The slip's own id travels in the record, padded to 25 characters.
            EXPECT_EQ(campo(d, 38, 25).trimmed(), QString::number(titulos[i].id)) << i;
            EXPECT_EQ(campo(d, 109, 2), u(titulos[i].ocorrencia)) << i;
            // The nosso número is padded with zeros on the left: "21" is written as "00000000021".
            EXPECT_EQ(campo(d, 71, 11), u(titulos[i].nossoNumero).rightJustified(11, QLatin1Char('0'))) << i;
            EXPECT_EQ(campo(d, 221, 14), u("00012345678909")) << i;
            EXPECT_EQ(campo(d, 235, 40).trimmed(), u("JOSE CONCEICAO")) << i;
            EXPECT_EQ(campo(linhas[2 + 2 * i], 2, 80).trimmed(), u("NAO RECEBER APOS 30 DIAS")) << i;
        }
        // 1000 is 100000 cents, padded to 13 digits.
        EXPECT_EQ(campo(linhas[1], 127, 13), u("0000000100000"));
        EXPECT_EQ(campo(linhas.last(), 1, 1), u("9"));

        // The log row and one list row per title.
        auto q = db().select(u("SELECT nome_arquivo, diretorio_arquivo, num_remessa_banco, qtd_arquivos FROM Rirod_Boleto_Remessa "
                               "WHERE codigo = :c"),
                             {{u("c"), r->codigo}});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.text(u("nome_arquivo")), r->nomeArquivo);
        EXPECT_EQ(q.text(u("diretorio_arquivo")), pasta.path());
        EXPECT_EQ(q.toInt(u("num_remessa_banco")), numero);
        EXPECT_EQ(q.toInt(u("qtd_arquivos")), 4);  // as shown when generating
        auto lst = db().select(u("SELECT codigo_boleto, valor_boleto FROM Rirod_Boleto_Remessa_Lista WHERE codigo_remessa = :c "
                                 "ORDER BY codigo"),
                               {{u("c"), r->codigo}});
        QList<int> listados;
        while (lst.next()) listados << lst.toInt(u("codigo_boleto"));
        // The unchecked slip has no list row, although the count of 4 above includes it.
        EXPECT_EQ(listados, (QList<int>{aberto, alterado, enviadoCancelado}));
        // The change sent becomes the latest due date.
        EXPECT_FALSE(VencimentoAlteradoRemessa(db(), alterado, QDate(2027, 5, 25)));
        // The next round expects exactly one file in the folder, so this one has to go.
        QFile::remove(QDir(pasta.path()).filePath(r->nomeArquivo));
    }
}

TEST_P(Remessa, ARefusedOrUnwrittenFileSpendsNoNumberAndLeavesNoLogRow)
{
    // A good slip goes with the faulty one in the first two cases, so a valid title beside it must
    // not let a partial file through.
    const int bom = boleto({.nossoNumero = "31"});
    // Twelve digits, one more than the eleven the file has for it.
    const int longo = boleto({.nossoNumero = "123456789012"});
    // Without an account identifier the four leading zeros are not removed, and 15 digits do not
    // fit the field of 14.
    const int cpfLongo = boleto({.nossoNumero = "32", .cpf = "000012345678909"});  // no account identifier
    // A folder that exists and takes no file (the superuser writes anywhere
    // but in /proc).
    QTemporaryDir fechada;
    QFile::setPermissions(fechada.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Permission bits do not stop the superuser, so under root the closed folder would accept the
    // file and the case would prove nothing.
    const QString semEscrita = geteuid() == 0 ? u("/proc") : fechada.path();
    const struct {
        const char* caso;
        QList<int> boletos;
        QString pasta;
        const char* erro;
    } casos[] = {
        {"nosso número too long", {bom, longo}, pasta.path(), "Arquivo não gerado: boleto ID %1 (nosso número 123456789012): Tamanho"},
        {"payer CPF too long", {bom, cpfLongo}, pasta.path(), "boleto ID %2 (nosso número 32): no registro \"Detalhe\", o campo \"CPF/CNPJ do pagador\""},
        {"folder without writing", {bom}, semEscrita, "Não foi possível gravar o arquivo"},
        {"folder gone", {bom}, pasta.path() + u("/nao-existe"), "Diretório onde será salvo o arquivo não existe !"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The same slips serve several cases. That works because a refused generation records
        // nothing and each case starts from the same state.
        const Resultado<RemessaGerada> r = gera(lista(c.boletos), c.pasta);
        ASSERT_FALSE(r.ok());
        // The ids are known only at run time, so the table holds placeholders: %1 for the slip
        // with the long number, %2 for the one with the long CPF.
        const QString erro = u(c.erro).replace(u("%1"), QString::number(longo)).replace(u("%2"), QString::number(cpfLongo));
        EXPECT_TRUE(r.erro().contains(erro)) << r.erro().toStdString();
        // The counter stands at 15 even when the folder refuses the file: the number, the log row
        // and the list rows go back together.
        EXPECT_EQ(seq(), 15);
        EXPECT_EQ(remessas(), 0);
        EXPECT_EQ(db().scalar(u("SELECT COUNT(*) FROM Rirod_Boleto_Remessa_Lista")).toInt(), 0);
        EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
    // Gives the write permission back before QTemporaryDir removes the folder at the end of the
    // test.
    QFile::setPermissions(fechada.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_P(Remessa, AnAccountWithoutANumberGeneratesNothing)
{
    const int id = boleto({});
    db().exec(u("UPDATE Rirod_Banco SET seq_remessa_boleto = NULL WHERE Codigo = 'BRA'"));
    // The listing itself works without a number. The refusal comes only when the file is to be
    // written.
    const Resultado<RemessaGerada> r = gera(lista({id}), pasta.path());
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.erro(), u("Número da remessa não configurado no cadastro de banco !"));
    EXPECT_EQ(remessas(), 0);
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_P(Remessa, InterestAndFineOfEachTitle)
{
    const std::unique_ptr<RegrasBanco> bradesco = RegistroBancos::programa().regras(237);
    const std::unique_ptr<RegrasBanco> santander = RegistroBancos::programa().regras(33);
    // Fatal, because the table below takes the raw pointers. The two unique_ptr own the rules and
    // must outlive it.
    ASSERT_TRUE(bradesco && santander);
    // The interest is a daily percentage of the value, rounded to cents: 0.05% of 1000 is 0.50,
    // and 0.0333% is 0.333, which becomes 0.33. Santander's Cnab240 does not follow this: 0.0330
    // gives 1 and 0.0400 gives 0.04, while its Cnab400 gives the usual 0.33.
    const struct {
        const RegrasBanco* banco;
        LayoutArquivo layout;
        double taxaBoleto;
        const char* digitada;
        const char* valor;
        const char* juros;
    } juros[] = {
        {bradesco.get(), LayoutArquivo::Cnab400, 0.05, "0.02", "1000", "0.50"},  // the slip's rate first
        {bradesco.get(), LayoutArquivo::Cnab400, 0, "0.02", "1000", "0.20"},     // then the typed one
        {bradesco.get(), LayoutArquivo::Cnab400, 0, "0.0333", "1000", "0.33"},
        {bradesco.get(), LayoutArquivo::Cnab400, 0, "0", "1000", "0"},
        {santander.get(), LayoutArquivo::Cnab240, 0, "0.0330", "1000", "1"},
        {santander.get(), LayoutArquivo::Cnab240, 0, "0.0400", "1000", "0.04"},
        {santander.get(), LayoutArquivo::Cnab400, 0, "0.0330", "1000", "0.33"},
    };
    for (const auto& j : juros)
        EXPECT_EQ(JurosTituloRemessa(j.taxaBoleto, reais(j.digitada), reais(j.valor), *j.banco, j.layout), reais(j.juros))
            << j.taxaBoleto << " " << j.digitada;
    // The order is the reverse of the interest: a typed fine wins over the slip's, and the slip's
    // counts only when the typed one is 0. Halves go away from zero: 1.005 becomes 1.01, where the
    // even cent would be 1.00.
    const struct {
        double boleto;
        const char* digitada;
        const char* multa;
    } multas[] = {{2, "0", "2"}, {2, "1", "1"}, {0, "1.005", "1.01"}, {0, "0", "0"}};
    for (const auto& m : multas) EXPECT_EQ(MultaTituloRemessa(m.boleto, reais(m.digitada)), reais(m.multa)) << m.boleto;
}

TEST_P(Remessa, ThePayerCpfAfterFourZerosOnlyWithAnAccountIdentifier)
{
    // The zeros go only when three things hold: an account identifier is given, the number starts
    // with four zeros, and the remaining eleven digits are a valid CPF. 12345678900 fails on its
    // check digits and stays whole, and a CNPJ of 14 digits is left alone.
    const struct {
        const char* cpf;
        const char* prconta;
        const char* enviado;
    } casos[] = {
        {"000012345678909", "PR-1", "12345678909"},
        {"000012345678909", "", "000012345678909"},
        {"000012345678900", "PR-1", "000012345678900"},  // not a valid CPF
        {"11222333000181", "PR-1", "11222333000181"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CpfCnpjSacadoRemessa(u(c.cpf), u(c.prconta)), u(c.enviado)) << c.cpf << " " << c.prconta;
    // The payer's type has to be taken from the shortened number, which has the eleven digits of a
    // person's CPF.
    EXPECT_EQ(TipoSacadoDe(CpfCnpjSacadoRemessa(u("000012345678909"), u("PR-1"))), TipoSacado::PessoaFisica);
}

TEST_P(Remessa, TheTypedRatesAreCheckedAndShownWithFourDecimals)
{
    // An empty rate is accepted, and the decimal sign is a comma. The result is read unchecked, so
    // a refusal here would be an error of the test itself.
    EXPECT_EQ(ConfereGeracaoRemessa(pasta.path(), u("0,0333"), u(""))->jurosDia, reais("0.0333"));
    EXPECT_EQ(ConfereGeracaoRemessa(pasta.path(), u("abc"), u("0")).erro(),
              u("Formato inválido no percentual de juros. Informe apenas números e a vírgula decimal se necessário."));
    EXPECT_EQ(ConfereGeracaoRemessa(pasta.path(), u("1"), u("1,2,3")).erro(),
              u("Formato inválido no percentual de multa. Informe apenas números e a vírgula decimal se necessário."));
    // The folder is missing and the interest is unreadable as well. The message about the folder
    // shows that it is checked first.
    EXPECT_EQ(ConfereGeracaoRemessa(pasta.path() + u("/x"), u("abc"), u("")).erro(),
              u("Diretório onde será salvo o arquivo não existe !"));
    // Display is more lenient than the check above: what cannot be read as a number, like "1,2,",
    // is shown as zero and not refused. Thousands get no separator.
    const struct {
        const char* digitado;
        const char* mostrado;
    } casos[] = {{"2", "2,0000"}, {"0,0333", "0,0333"}, {"", "0,0000"}, {"1,2,", "0,0000"}, {"1234,5", "1234,5000"}};
    for (const auto& c : casos) EXPECT_EQ(FormataPercentualRemessa(u(c.digitado)), u(c.mostrado)) << c.digitado;
}

// The TEST_P bodies above run only through this instantiation, so it has to name the fixture
// class.
LAVRIX_INSTANTIATE_DB_TEST(Remessa);

} // namespace lavrix::bankslips::remessaboleto_test
