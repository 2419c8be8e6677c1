// The new distributions: the generated workbook's value table read back by
// openpyxl, the list's actions on both engines, the process-cover sending
// against the robot server as a local TLS server scripted per path, and the
// tab in the import window turning a distribution into a folder.
#include "case_intake/data/novasdistribuicoesdados.h"
#include "case_intake/rules/consultacapaprocesso.h"
#include "case_intake/rules/importplanfixo.h"
#include "case_intake/rules/layoutfixo.h"
#include "case_intake/rules/planilhadistribuicao.h"
#include "case_intake/screens/abanovasdistribuicoes.h"
#include "case_intake/screens/tfrm_importacao_planilha_fixo.h"
#include "core/routines/installation.h"
#include "core/routines/localfiles.h"
#include "core/routines/localsettings.h"
#include "core/routines/log.h"
#include "core/routines/processos.h"
#include "core/session.h"
#include "monitoring/data/configuracaopluvostore.h"
#include "platform/crypto/secretbox.h"
#include "platform/db/sqltext.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "support/httpserver.h"
#include "ui_common/grids/grid.h"
#include "support/screentest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>

using namespace lavrix;
using namespace lavrix::case_intake;

namespace {

// Decodes a literal as UTF-8, so accented texts such as "NÃO INFORMADA" compare equal to what the
// database, the grid and the workbook give back.
QString n8(const char* t) { return QString::fromUtf8(t); }

// Builds a 20-digit CNJ number from its seven-digit sequence. The check digits are calculated over
// the 18 other digits and then put in after the seventh, so 7 + 2 + 11 digits result. Tests that
// need distinct valid numbers vary only n7, which must keep its seven digits.
QString cnjValido(const QString& n7)
{
    const QString resto = n8("20248260100");
    const QString dv = core::DigitosVerificadoresCNJ(n7 + resto);
    return n7 + dv + resto;
}

// The workbook's cells by field name, row by row, and the number formats of
// row 2 of the formatted columns, as openpyxl reads them.
QJsonObject leDistribuicoes(const QString& caminho)
{
    QProcess leitor;
    // Cells without a value are left out of the row's object and rows without any value are
    // dropped, so a missing key means an empty cell. json.dumps raises on a datetime, so a date
    // stored as a real date cell would leave the output empty; the dates have to be text cells.
    leitor.start(n8("/usr/bin/python3"),
                 {n8("-c"),
                  n8("import sys, json, openpyxl\n"
                     "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                     "cab = [c.value for c in ws[1]]\n"
                     "linhas = []\n"
                     "for r in ws.iter_rows(min_row=2):\n"
                     "    d = {cab[i]: c.value for i, c in enumerate(r) if c.value is not None}\n"
                     "    if d: linhas.append(d)\n"
                     "fmt = {n: ws.cell(row=2, column=cab.index(n) + 1).number_format for n in\n"
                     "       ['Pasta.Processo', 'Distribuicao.Processo', 'Pasta.Cliente', 'Pasta.DataEntrada']}\n"
                     "print(json.dumps({'colunas': len(cab), 'linhas': linhas, 'fmt': fmt}))\n"),
                  caminho});
    // A reader that does not start, runs over 30 seconds or raises an exception ends in an empty
    // object. Callers therefore check "colunas" first: it reads 0 after a failure, while an empty
    // "linhas" alone could also mean a failed read.
    if (!leitor.waitForFinished(30000)) return {};
    return QJsonDocument::fromJson(leitor.readAllStandardOutput()).object();
}

// A distribution that still counts as new: codigoComp stays empty, which is what lets the
// generator write it. The client code, outraParte and advOutraParte also stay empty, so the plain
// row takes the fallback for each and the cases below fill in only what they are about.
DistribuicaoVigilo distribuicao(const QString& numero)
{
    DistribuicaoVigilo d;
    d.nrProcesso = numero;
    d.chave = db::soNumeros(numero);
    d.idTermoPesquisa = n8("Cliente Alfa");
    d.dataDistribuicao = QDateTime(QDate(2024, 5, 6), QTime(10, 0));
    d.dataRecebimento = QDateTime(QDate(2024, 5, 7), QTime(9, 0));
    d.termo = n8("Ação de cobrança");
    d.tribunal = n8("TJSP");
    d.vara = n8("2ª Vara Cível");
    d.cidade = n8("Campinas");
    d.uf = n8("SP");
    d.tipoOcorrencia = n8("01");
    // The third decimal is there for the rounding: the cell is expected to hold "1234,57", with a
    // decimal comma and no thousands separator.
    d.valor = Currency::fromRaw(12345670); // 1234.567
    d.todasPartes = n8("Fulano x Beltrano");
    d.polo = n8("Passivo");
    d.parte = n8("CONTA-7");
    return d;
}

} // namespace

// Every case writes to the same path and reads the file back before the next one replaces it. The
// expected maps name only the fields a case is about, so the other columns are not compared.
TEST(PlanilhaDistribuicaoTest, TheValueTableOfEachDistributionIsReadBackByOpenpyxl)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(n8("PlanilhaDistrTemp.xlsx"));
    const QString cnj = cnjValido(n8("0000777"));
    struct Caso {
        const char* nome;
        DistribuicaoVigilo d;
        bool ardeq;
        // An absent key reads back as an empty string, which is what an empty QString() in the map
        // is compared with.
        QMap<QString, QString> esperado; // empty value: no cell
    };
    DistribuicaoVigilo semCliente = distribuicao(n8("1000001-11.2024.8.26.0100"));
    // The client code is itself a valid CNJ number, and the client cell must then show it
    // formatted. With outraParte filled, that cell takes "Beltrano" instead of the "Fulano x
    // Beltrano" of todasPartes.
    DistribuicaoVigilo clienteCnj = distribuicao(n8("1000002"));
    clienteCnj.idCliente = cnj;
    clienteCnj.outraParte = n8("Beltrano");
    clienteCnj.advOutraParte = n8("Dr. Sicrano");
    // A client code that is no CNJ number goes to the cell as it stands. Blank fields differ among
    // themselves: city and UF become "#N/D", the vara gives no cell, and both missing dates become
    // today's.
    DistribuicaoVigilo clienteTexto = distribuicao(n8("1000003"));
    clienteTexto.idCliente = n8("CLI");
    clienteTexto.cidade.clear();
    clienteTexto.uf.clear();
    clienteTexto.vara.clear();
    clienteTexto.dataRecebimento = {};
    clienteTexto.dataDistribuicao = {};
    const QString hoje = QDate::currentDate().toString(n8("dd/MM/yyyy"));
    const QList<Caso> casos{
        {"sem cliente: o termo pesquisado",
         semCliente,
         false,
         {{n8("Pasta.Cliente"), n8("Cliente Alfa")},
          {n8("Pasta.Processo"), semCliente.nrProcesso},
          {n8("Distribuicao.Processo"), semCliente.nrProcesso},
          {n8("Pasta.Responsavel"), n8("Advogado Vigilo")},
          {n8("Distribuicao.Instancia"), n8("NÃO INFORMADA")},
          {n8("Pasta.DataEntrada"), n8("07/05/2024")},
          {n8("Distribuicao.DataEntrada"), n8("06/05/2024")},
          {n8("Pasta.ValorDaCausa"), n8("1234,57")},
          {n8("Pasta.OutraParte"), n8("Fulano x Beltrano")},
          {n8("Pasta.AdvogadoOutraParte"), QString()},
          {n8("Distribuicao.Comarca"), n8("Campinas")},
          {n8("Distribuicao.Vara"), n8("2ª Vara Cível")},
          {n8("Pasta.ContaIdentificadora"), QString()},
          {n8("Pasta.PrcDigital"), n8("1")},
          {n8("Pasta.TipoProjetoProcesso"), n8("TP1")},
          {n8("Pasta.CodRegra"), n8("7")}}},
        {"cliente com número CNJ válido",
         clienteCnj,
         false,
         {{n8("Pasta.Cliente"), core::FormataNumeroCNJ(cnj)},
          {n8("Pasta.OutraParte"), n8("Beltrano")},
          {n8("Pasta.AdvogadoOutraParte"), n8("Dr. Sicrano")}}},
        {"outro código, cidade e UF vazias, sem datas",
         clienteTexto,
         false,
         {{n8("Pasta.Cliente"), n8("CLI")},
          {n8("Distribuicao.Comarca"), n8("#N/D")},
          {n8("Distribuicao.UF"), n8("#N/D")},
          {n8("Distribuicao.Vara"), QString()},
          {n8("Pasta.DataEntrada"), hoje},
          {n8("Distribuicao.DataEntrada"), hoje}}},
        {"perfil Ardeq: hoje e a parte",
         semCliente,
         true,
         {{n8("Pasta.DataEntrada"), hoje}, {n8("Pasta.ContaIdentificadora"), n8("CONTA-7")}}},
    };
    for (const Caso& c : casos) {
        OpcoesPlanilhaDistribuicao o;
        // The last case repeats the first one's row with only this option changed. The entry date
        // moves from the received 07/05/2024 to today, and parte, ignored before, fills
        // Pasta.ContaIdentificadora with "CONTA-7".
        o.ardeq = c.ardeq;
        o.processoDigital = true;
        o.tipoProjeto = n8("TP1");
        o.codRegra = n8("7");
        // A filled codigoComp, even the mark "IGNORADO", keeps a row out of the workbook. This one
        // stands first in the list, so the count of 1 and the single row read back also show that
        // skipping it leaves no gap: the case's own row lands in row 2, where the formats are
        // read.
        DistribuicaoVigilo jaEmPasta = distribuicao(n8("9999999"));
        jaEmPasta.codigoComp = n8("IGNORADO");
        ASSERT_EQ(GeraPlanilhaDistribuicao(caminho, {jaEmPasta, c.d}, o), 1) << c.nome;
        const QJsonObject lido = leDistribuicoes(caminho);
        ASSERT_EQ(lido.value(n8("colunas")).toInt(), 117) << c.nome;
        const QJsonArray linhas = lido.value(n8("linhas")).toArray();
        ASSERT_EQ(linhas.size(), 1) << c.nome;
        const QJsonObject l = linhas.at(0).toObject();
        for (auto it = c.esperado.cbegin(); it != c.esperado.cend(); ++it)
            EXPECT_EQ(l.value(it.key()).toString(), it.value()) << c.nome << " " << it.key().toStdString();
        const QJsonObject fmt = lido.value(n8("fmt")).toObject();
        EXPECT_EQ(fmt.value(n8("Pasta.Processo")).toString(), n8("@"));
        EXPECT_EQ(fmt.value(n8("Pasta.Cliente")).toString(), n8("@"));
        // The format is a date format although the cell's content is text in dd/MM/yyyy.
        EXPECT_EQ(fmt.value(n8("Pasta.DataEntrada")).toString(), n8("d/m/yyyy"));
    }
    // Rows all in folders: the header alone.
    DistribuicaoVigilo emPasta = distribuicao(n8("8888888"));
    emPasta.codigoComp = n8("ALF-000001");
    // The path still holds the last case's workbook with its one row. Finding no rows afterwards
    // shows that the file is written anew even when the result is 0.
    ASSERT_EQ(GeraPlanilhaDistribuicao(caminho, {emPasta}, {}), 0);
    const QJsonObject vazio = leDistribuicoes(caminho);
    EXPECT_EQ(vazio.value(n8("colunas")).toInt(), 117);
    EXPECT_TRUE(vazio.value(n8("linhas")).toArray().isEmpty());
}

// Fixture for the tests that need a database, and in part a window or the robot server. Settings,
// key file, temporary files and user configuration all point into one temporary folder per test,
// so no test reads what another one left or touches the installation's own files.
class NovasDistribuicoesTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or a fatal failure inside the base SetUp returns only from that function, so it
        // has to be asked for here before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(dir.isValid());
        core::InstallationSettings::setFileName(dir.filePath(n8("lavrix.ini")));
        crypto::setKeyFile(dir.filePath(n8("chave.key")));
        core::log::setTempFolderForTesting(dir.filePath(n8("tmp")));
        core::LocalFiles::setUserConfigFolder(dir.filePath(n8("cfg")));
        ui::setCloseDelay(0);
        core::session().userCode = n8("ADM");
        instalaAbaNovasDistribuicoes();
    }
    // The redirected paths outlive the fixture object, while the temporary folder is deleted with
    // it. Each is reset here so that later tests do not write to a folder that is gone. The server
    // stops first and the base class comes last, the reverse of SetUp.
    void TearDown() override
    {
        servidor.reset();
        core::LocalFiles::setUserConfigFolder({});
        core::log::setTempFolderForTesting({});
        crypto::setKeyFile({});
        core::InstallationSettings::setFileName({});
        core::session().userCode.clear();
        ScreenTest::TearDown();
    }
    // Stores a distribution whose chave and nr_processo are the same text, and returns its id. An
    // empty codigo is stored as NULL, not as an empty string. The id is read back as the highest
    // one, which holds as long as ids grow and nothing else inserts in between.
    int insere(const QString& chave, int status, int importado = 0, const QString& codigo = {})
    {
        db().exec(n8("INSERT INTO Rirod_Vigilo_Distribuicao (chave, nr_processo, id_termopesquisa, status, importado, codigo_comp, "
                     "tipo_ocorrencia) VALUES (:c, :n, 'Cliente Alfa', :s, :i, :k, '01')"),
                  {{"c", chave}, {"n", chave}, {"s", status}, {"i", importado}, {"k", codigo.isEmpty() ? QVariant() : codigo}});
        return scalar(n8("SELECT MAX(id) FROM Rirod_Vigilo_Distribuicao")).toInt();
    }
    // A column name cannot be a bound parameter, so it is pasted into the statement; pass literals
    // only. Numbers come back as text and NULL as an empty string.
    QString campo(int id, const char* coluna)
    {
        return scalar(n8("SELECT %1 FROM Rirod_Vigilo_Distribuicao WHERE id = :i").arg(n8(coluna)), {{"i", id}}).toString();
    }
    // Starts a fresh server and returns a service pointed at it. The fixture keeps the server, so
    // routes are added through servidor after this call, and a second call would replace server
    // and routes together. The address and CA file also go to the installation settings, for code
    // that builds its own transport from there. EXPECT is used because ASSERT cannot return from a
    // function with a result.
    monitoring::ServicoVigilo robo()
    {
        servidor = std::make_unique<test::HttpTestServer>(true);
        EXPECT_TRUE(servidor->isRunning()) << servidor->error().toStdString();
        monitoring::TransporteVigilo t;
        t.base = servidor->baseUrl();
        t.caFile = test::HttpTestServer::caFile();
        t.timeoutMs = 10000;
        core::InstallationSettings::setValue(n8("Vigilo/ServidorUrl"), servidor->baseUrl());
        core::InstallationSettings::setValue(n8("Vigilo/CaFile"), test::HttpTestServer::caFile());
        return monitoring::ServicoVigilo(t);
    }
    // User and password must match the two path segments in caminhoRobo; change both places
    // together, or no scripted route is hit.
    void contaRobo()
    {
        monitoring::ConfiguracaoPluvo c;
        c.usuDistBot = n8("robo");
        c.senDistBot = n8("segredo");
        monitoring::GravaConfiguracaoPluvo(db(), c);
    }
    QString caminhoRobo(const QString& digitos)
    {
        return n8("/datasnap/rest/TServerMethods1/InfoCapaProcesso/robo/segredo/") + digitos;
    }
    // A NULL message reads as empty text, so an empty result alone does not tell whether an answer
    // came. The accepted number is therefore also checked through data_retorno.
    QString retorno(const QString& numero)
    {
        return scalar(n8("SELECT COALESCE(msgretorno, '') FROM Rirod_CapaProcessoConsulta WHERE nr_processo = :n"), {{"n", numero}})
            .toString();
    }

    QTemporaryDir dir;
    std::unique_ptr<test::HttpTestServer> servidor;
};

TEST_P(NovasDistribuicoesTest, TheListActionsMarkIgnoreResetAndBindTheRightRows)
{
    // Already a lawsuit, already a folder, still new.
    db().exec(n8("INSERT INTO Rirod_Distribuicao (D_Codigo, Codigo_Comp, D_NumPrc, D_NumPrc_Sonumeros) VALUES "
                 "(1, 'ALF-1', '111', '111')"));
    db().exec(n8("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, NumPrc1, NumPrc1_Sonumeros) VALUES "
                 "('ALF-2', 'ALF', '2', '222', '222')"));
    const int processo = insere(n8("111"), 0);
    const int pasta = insere(n8("222"), 0);
    const int nova = insere(n8("333"), 0);
    const int importada = insere(n8("444"), 1, 1, n8("ALF-9"));
    // Two rows share one key on purpose: resetting goes by key and must reach both, while binding
    // a client goes by id and must reach one.
    const int ignorada1 = insere(n8("555"), 2, 1);
    const int ignorada2 = insere(n8("555"), 2, 1);
    // Only rows whose number is already in a lawsuit or a folder get the mark. 444 is in neither
    // table, so its folder code survives.
    ExcluirDistribuicaoExiste(db());
    EXPECT_EQ(campo(processo, "codigo_comp"), n8("IGNORADO"));
    EXPECT_EQ(campo(pasta, "codigo_comp"), n8("IGNORADO"));
    EXPECT_TRUE(campo(nova, "codigo_comp").isEmpty());
    EXPECT_EQ(campo(importada, "codigo_comp"), n8("ALF-9"));
    // Two ids go in and one is counted: the imported row keeps status 1 although it was asked for.
    EXPECT_EQ(IgnoraDistribuicoes(db(), {nova, importada}, n8("ADM")), 1);
    EXPECT_EQ(campo(nova, "status"), n8("2"));
    EXPECT_EQ(campo(nova, "usuario"), n8("ADM"));
    EXPECT_EQ(campo(importada, "status"), n8("1"));
    EXPECT_EQ(VoltaNovaDistribuicao(db(), n8("555")), 2);
    for (int id : {ignorada1, ignorada2}) {
        EXPECT_EQ(campo(id, "status"), n8("0"));
        EXPECT_EQ(campo(id, "importado"), n8("0"));
    }
    EXPECT_EQ(AssociaClienteDistribuicoes(db(), {ignorada1}, n8("00042"), n8("Cliente Beta")), 1);
    EXPECT_EQ(campo(ignorada1, "id_cliente"), n8("00042")); // text: the leading zeros stay
    EXPECT_EQ(campo(ignorada1, "id_termopesquisa"), n8("Cliente Beta"));
    // An empty id list gives no rows, not the whole table.
    EXPECT_EQ(LeDistribuicoes(db(), {}).size(), 0u);
}

// One run over numbers that each have their own scripted answer. The checks then go through the
// stored message, the dates, the distribution table and the number of requests per path.
TEST_P(NovasDistribuicoesTest, EachAnswerOfTheRobotServerLeavesItsMark)
{
    contaRobo();
    const QString erro = cnjValido(n8("0000001")), falha = cnjValido(n8("0000002")), consulta = cnjValido(n8("0000003"));
    const QString aceito = cnjValido(n8("0000004")), existente = cnjValido(n8("0000005")), texto = cnjValido(n8("0000006"));
    const QString retentado = cnjValido(n8("0000007")), antigo = cnjValido(n8("0000008"));
    monitoring::ServicoVigilo servico = robo();
    using A = test::HttpTestServer::Answer;
    // An "Erro" inside a 200 response counts as a server error, just as the failed requests do,
    // but it is not asked again.
    servidor->route(n8("GET"), caminhoRobo(erro), A(200, "{\"result\":[\"Erro\"]}"));
    // Answers in a list are served in turn, one for the request and one for its repeat. Here both
    // fail; the retentado route below fails once and then answers, and that row ends as if nothing
    // had happened.
    servidor->route(n8("GET"), caminhoRobo(falha), QList<A>{A(500, "x"), A(500, "x")});
    servidor->route(n8("GET"), caminhoRobo(consulta), A(200, "{\"result\":[\"consulta\"]}"));
    servidor->route(n8("GET"), caminhoRobo(aceito), A(200, "{\"result\":[\"true\"]}"));
    servidor->route(n8("GET"), caminhoRobo(existente), A(200, "{\"result\":[\"true\"]}"));
    servidor->route(n8("GET"), caminhoRobo(texto), A(200, "{\"result\":[\"Servidor em manutencao\"]}"));
    servidor->route(n8("GET"), caminhoRobo(retentado), QList<A>{A(503, "x"), A(200, "{\"result\":[\"consulta\"]}")});
    servidor->route(n8("GET"), caminhoRobo(antigo), A(200, "{\"result\":[\"consulta\"]}"));
    // The distribution already exists under this number, so the same "true" that creates a waiting
    // row for aceito leaves "ja_processado" here.
    insere(existente, 0);
    // A sending from four days ago that never got a return. It is not in numeros, yet the run
    // takes it up from the table and asks once. It ends as "sem_ret", although its route gives the
    // same "consulta" answer that the fresh rows keep.
    db().exec(n8("INSERT INTO Rirod_CapaProcessoConsulta (nr_processo, usuario, usuario_ws, data_envio) VALUES (:n, 'ADM', 'robo', :d)"),
              {{"n", antigo}, {"d", QDateTime(QDate::currentDate().addDays(-4), QTime(23, 0))}});
    PedidoEnvioCapa p;
    p.usuario = n8("ADM");
    p.numeros = {erro, falha, consulta, aceito, existente, texto, retentado, QString(), erro, QString()};
    const ResultadoEnvioCapa r = ExecutaEnvioCapa(db(), servico, p);
    EXPECT_FALSE(r.semCredenciais);
    EXPECT_TRUE(r.advertencia);
    EXPECT_EQ(r.errosServidor, 2);
    // Ten entries less one repeated number and one repeated empty line make 8. The old row is not
    // among them, as it was stored before the run.
    EXPECT_EQ(r.inseridos, 8); // the repeated number and the second empty line stored once
    EXPECT_EQ(retorno(erro), n8("erro_servidor"));
    EXPECT_EQ(retorno(falha), n8("erro_servidor"));
    EXPECT_EQ(retorno(consulta), n8("consulta"));
    EXPECT_EQ(retorno(aceito), QString());
    // Being accepted leaves no message, only the return date and a new distribution with status 3,
    // the waiting state of the tab's list. Its search term is "ALVO_" followed by the number.
    EXPECT_FALSE(scalar(n8("SELECT data_retorno FROM Rirod_CapaProcessoConsulta WHERE nr_processo = :n"), {{"n", aceito}}).isNull());
    EXPECT_EQ(scalar(n8("SELECT status FROM Rirod_Vigilo_Distribuicao WHERE chave = :c AND id_termopesquisa = :t"),
                     {{"c", aceito}, {"t", n8("ALVO_") + aceito}})
                  .toInt(),
              3);
    EXPECT_EQ(retorno(existente), n8("ja_processado"));
    EXPECT_EQ(retorno(texto), n8("Servidor em manutencao"));
    EXPECT_EQ(retorno(retentado), n8("consulta"));
    EXPECT_EQ(retorno(antigo), n8("sem_ret"));
    // The empty line is stored too, with the reason it was refused.
    EXPECT_EQ(retorno(n8("")), n8("Número CNJ inválido"));
    EXPECT_EQ(scalar(n8("SELECT usuario_ws FROM Rirod_CapaProcessoConsulta WHERE nr_processo = :n"), {{"n", consulta}}).toString(),
              n8("robo"));
    EXPECT_FALSE(scalar(n8("SELECT data_envio FROM Rirod_CapaProcessoConsulta WHERE nr_processo = :n"), {{"n", consulta}}).isNull());
    // A number whose requests both failed has no sending date, unlike the answered one above.
    EXPECT_TRUE(scalar(n8("SELECT data_envio FROM Rirod_CapaProcessoConsulta WHERE nr_processo = :n"), {{"n", falha}}).isNull());
    QMap<QString, int> pedidos;
    for (const auto& q : servidor->requests()) ++pedidos[q.path];
    EXPECT_EQ(pedidos.value(caminhoRobo(erro)), 1); // an answer is no failed request
    EXPECT_EQ(pedidos.value(caminhoRobo(falha)), 2);
    EXPECT_EQ(pedidos.value(caminhoRobo(retentado)), 2);
    EXPECT_EQ(pedidos.value(caminhoRobo(consulta)), 1); // sent after the row that failed twice
    int total = 0;
    for (int n : pedidos) total += n;
    // The sum is 1 erro + 2 falha + 1 consulta + 1 aceito + 1 existente + 1 texto + 2 retentado +
    // 1 antigo.
    EXPECT_EQ(total, 10); // the empty line never sent
}

// contaRobo is left out on purpose. The number is valid and the server is running, so the missing
// account is the only thing that can stop the run, and it must do so before the first row or
// request.
TEST_P(NovasDistribuicoesTest, WithoutTheRobotAccountNothingIsWritten)
{
    monitoring::ServicoVigilo servico = robo();
    PedidoEnvioCapa p;
    p.usuario = n8("ADM");
    p.numeros = {cnjValido(n8("0000009"))};
    EXPECT_TRUE(ExecutaEnvioCapa(db(), servico, p).semCredenciais);
    EXPECT_EQ(scalar(n8("SELECT COUNT(*) FROM Rirod_CapaProcessoConsulta")).toInt(), 0);
    EXPECT_TRUE(servidor->requests().isEmpty());
}

TEST_P(NovasDistribuicoesTest, TheTabIgnoresResetsAndImportsTheSelectedDistribution)
{
    // The name equals the search term that insere stores, which is how the imported folder comes
    // to belong to client CLI.
    db().exec(n8("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status, Short_code) VALUES "
                 "('CLI', 'Cliente Alfa', 'Cliente Alfa S.A.', 'C', 'Ativo', 'ALF')"));
    db().exec(n8("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('01', 'Contencioso')"));
    db().exec(n8("INSERT INTO Rirod_Instancia (Codigo, Descicao) VALUES ('NI', 'NÃO INFORMADA'), ('1', '1ª Instância')"));
    // Two phases go in, but the combo box is expected to offer one: the group "F." is not a
    // choice.
    db().exec(n8("INSERT INTO Rirod_FaseP (Codigo, Descricao) VALUES ('F.', 'Grupo'), ('F1', 'Inicial')"));
    const QString numero = cnjValido(n8("0000321"));
    const int id = insere(numero, 0);
    const int outra = insere(n8("777"), 0);
    auto* w = new TFrm_Importacao_Planilha_Fixo;
    w->IniciaNovasDistribuicoes();
    show(w);
    EXPECT_EQ(w->windowTitle(), n8("Novas Distribuições"));
    auto* status = find<QComboBox>(w, n8("Cb_Status"));
    ASSERT_EQ(status->count(), 4);
    EXPECT_EQ(status->itemText(3), n8("Aguardando retorno ( Vigilo )"));
    EXPECT_EQ(find<QComboBox>(w, n8("DBLookFase"))->count(), 1);
    EXPECT_TRUE(find<QCheckBox>(w, n8("Chq_Associar_Rito"))->isChecked());
    QTreeView* grade = find<ui_common::Grid>(w, n8("cxGrid_Distribuicao"))->view();
    ASSERT_EQ(grade->model()->rowCount(), 2);
    // Sets both the current index and the selected row, after dropping what was selected before.
    // Column 1 holds the process number, which the search further down relies on.
    auto seleciona = [&](int linha) {
        grade->selectionModel()->clearSelection();
        grade->setCurrentIndex(grade->model()->index(linha, 1));
        grade->selectionModel()->select(grade->model()->index(linha, 1),
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    };
    // The second row ignored, then set back to new from the "Ignorada" list.
    seleciona(1);
    EXPECT_FALSE(isEnabled(w, n8("Btn_AlterarNovaDis")));
    // The answer has to be queued before the click, because the question is asked while the click
    // is being handled.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, n8("Btn_Ignorar_Distribuicao")));
    EXPECT_EQ(campo(outra, "status"), n8("2"));
    EXPECT_EQ(grade->model()->rowCount(), 1);
    status->setCurrentIndex(2);
    ASSERT_TRUE(click(w, n8("Btn_Atualizar_Distr")));
    seleciona(0);
    EXPECT_TRUE(isEnabled(w, n8("Btn_AlterarNovaDis")));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, n8("Btn_AlterarNovaDis")));
    EXPECT_EQ(campo(outra, "status"), n8("0"));
    // Waiting rows are neither imported nor bound.
    status->setCurrentIndex(3);
    // Refresh is not clicked here: having the waiting status chosen is enough for the refusal.
    ASSERT_TRUE(click(w, n8("Btn_Importar_Distribuicao")));
    EXPECT_EQ(prompts.lastText(), n8("Não é possível importar registros que estão aguardando retorno !"));
    // The first imported: a folder, the distribution marked.
    status->setCurrentIndex(0);
    ASSERT_TRUE(click(w, n8("Btn_Atualizar_Distr")));
    // The stored row has no tribunal and no vara, so both boxes are ticked before importing.
    find<QCheckBox>(w, n8("Chq_Ignorar_Tribunal"))->setChecked(true);
    find<QCheckBox>(w, n8("Chq_Ignorar_Vara"))->setChecked(true);
    int linha = -1;
    // Both rows are new again, so the row is looked up by its number instead of trusting the
    // grid's order.
    for (int i = 0; i < grade->model()->rowCount(); ++i)
        if (grade->model()->index(i, 1).data().toString() == numero) linha = i;
    ASSERT_GE(linha, 0);
    seleciona(linha);
    const int antes = int(prompts.records().size());
    ASSERT_TRUE(click(w, n8("Btn_Importar_Distribuicao")));
    // The click returns while the import is still running, so events are processed until it ends,
    // for 30 seconds at most. The extra round after the loop delivers what was queued at the very
    // end.
    QElapsedTimer relogio;
    relogio.start();
    while (w->emExecucao() && relogio.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
    ASSERT_FALSE(w->emExecucao());
    EXPECT_FALSE(isEnabled(w, n8("Btn_Importar_Distribuicao")));
    // The end of the run does not free the button; the timer's handler does that and shows the
    // final message. Calling it directly avoids waiting for the timer, and the checks before and
    // after it hold this order.
    w->Timer1Timer();
    EXPECT_EQ(prompts.lastText(), n8("Importação finalizada com sucesso ! ")) << prompts.texts().mid(antes).join('|').toStdString();
    EXPECT_EQ(campo(id, "status"), n8("1"));
    const QString pasta = campo(id, "codigo_comp");
    EXPECT_EQ(scalar(n8("SELECT Cliente FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{"p", pasta}}).toString(), n8("CLI"));
    EXPECT_TRUE(QFile::exists(CaminhoPlanilhaDistribuicao()));
    EXPECT_TRUE(isEnabled(w, n8("Btn_Importar_Distribuicao")));
    EXPECT_EQ(find<QTabWidget>(w, n8("PageControl_Distribuicao"))->currentWidget()->objectName(), n8("Tbs_Log_Distribuicao"));
    EXPECT_EQ(core::LeConfigLocal(n8("ImportDistribuicao"), n8("AssocNatureza")), n8("-1"));
}

// The TEST_P bodies above are only patterns; without this instantiation none of them would run.
LAVRIX_INSTANTIATE_DB_TEST(NovasDistribuicoesTest);
