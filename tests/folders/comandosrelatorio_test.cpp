// The folder screen's cover, folder list printout and export to Excel: the
// cover's lines and PDF, its lookups of the current lawsuit and division,
// the missing folder, the printout's title by installation kind, and the
// simple export read back by openpyxl with the normal search restored, also
// after a failing export.
#include "core/services/correcaomonetaria.h"
#include "folders/screen/arvorepastas.h"
#include "folders/screen/capapasta.h"
#include "folders/screen/comandosrelatoriopastas.h"
#include "folders/screen/listagempastas.h"
#include "folders/screen/tform_pastas.h"
#include "pastatest.h"
#include "platform/report/render.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "support/scriptedprompts.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/shellopen.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

QString u(const char* t) { return QString::fromUtf8(t); }

QString pdfTexto(report::Report& rel, const QString& caminho)
{
    const QString pdf = ui_common::ExportaPDF(rel, caminho);
    EXPECT_FALSE(pdf.isEmpty());
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// Doubles the amount and remembers the period asked.
class CorrecaoDobro : public core::CorrecaoMonetaria {
public:
    QDate de, ate;
    QString indice;
    Currency CorrigeValorMoeda(const QDate& d, const QDate& a, const QString& i, Currency valor) override
    {
        de = d;
        ate = a;
        indice = i;
        return valor + valor;
    }
};

class ComandosRelatorioTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome) VALUES ('ADV', 'Dra. Helena Prado')");
        db().exec("UPDATE Rirod_CliFor SET Endereco = 'Rua das Flores, 10', Bairro = 'Centro', Cidade = 'Campinas', "
                  "UF = NULL, Fone1 = '3232-1010', Fax = '3232-2020' WHERE Codigo = 'CLI'");
        db().exec("INSERT INTO Rirod_TipoDema (Codigo, Descricao, oposto) VALUES ('RECLAMANTE', 'Reclamante', 'RECLAMADA')");
        db().exec("INSERT INTO Rirod_TipoP (Codigo, Descricao) VALUES ('TR', 'Trabalhista')");
        db().exec("INSERT INTO rirod_varas (Codigo, Descricao) VALUES ('V1', '2ª Vara do Trabalho'), "
                  "('V2', '5ª Vara Cível')");
        db().exec("INSERT INTO Rirod_Objetos (Codigo, Descricao) VALUES ('HE', 'Horas extras'), ('FE', 'Férias')");
        db().exec("INSERT INTO Rirod_decisoes (Codigo, Descricao) VALUES ('PP', 'Parcialmente procedente')");
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Status, StatusPrc, Advogado, "
                  "TipoDemanda, OutraParte, Comarca, TipoP, Dt_Cad, Descricao, ValorCausa, Dt_RefValor, Moeda_Correcao, "
                  "Psucesso, NumPrc1, NumPrc2, Varas, Anotacao_relatorio) VALUES ('P-1', 'P', '1', 'CLI', '01', 'Ativa', "
                  "'Ativo', 'ADV', 'RECLAMANTE', 'Metalúrgica Sul', 'Campinas', 'TR', '2024-03-05 10:00:00', "
                  "'Reclamação de horas', 1500.25, '2024-01-01', 'IPCA', 'Possível', '0001-11', '', 'V1', "
                  "'nota \"entre aspas\"')");
        db().exec("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, Objeto, Decisao) VALUES ('P-1', 'HE', 'PP')");
        db().exec("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, Objeto) VALUES ('P-1', 'FE')");
        for (const char* m : {"2024-04-01|Audiência inicial", "2024-06-10|Sentença publicada", "2024-05-02|Réplica"}) {
            const QStringList d = QString::fromUtf8(m).split(QLatin1Char('|'));
            db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, Descricao) VALUES ('P-1', :d, :t)",
                      {{"d", QDate::fromString(d[0], Qt::ISODate)}, {"t", d[1]}});
        }
    }
    void TearDown() override
    {
        core::installService<core::CorrecaoMonetaria>(nullptr);
        ui_common::setExibeRelatorio({});
        ui_common::setAbreArquivoHook({});
        PastaTest::TearDown();
    }
    QTemporaryDir dir;
};

TEST_P(ComandosRelatorioTest, CapaLeAPastaEmUmaLinhaEImprimeEmPdf)
{
    auto correcao = std::make_shared<CorrecaoDobro>();
    core::installService<core::CorrecaoMonetaria>(correcao);
    const QDate hoje(2025, 2, 10);
    const auto capa = folders::LeCapaPasta(db(), "P-1", false, hoje);
    ASSERT_TRUE(capa.has_value());
    EXPECT_EQ(correcao->de, QDate(2024, 1, 1));
    EXPECT_EQ(correcao->ate, hoje);
    EXPECT_EQ(correcao->indice, "IPCA");

    QStringList linhas;
    for (const auto& [rotulo, texto] : folders::LinhasCapa(*capa)) linhas << (rotulo + " " + texto).trimmed();
    for (const char* esperado :
         {"Advogado Responsável: Dra. Helena Prado", "Processo: 0001-11", "Contato: Cliente", "Cliente: Cliente",
          "Cidade/UF: Campinas/-", "Tel.: 3232-1010   Fax: 3232-2020", "RECLAMANTE: Cliente",
          "RECLAMADA: Metalúrgica Sul", "Vara/Comarca: 2ª Vara do Trabalho / Campinas", "Natureza: Trabalhista",
          "Data de Cadastro: 05/03/2024", "Objeto: Horas extras", "Decisão: Parcialmente procedente",
          "Valor da Causa: 1.500,25", "Valor Corrigido: 3.000,50", "Probabilidade de Êxito: Possível"})
        EXPECT_TRUE(linhas.contains(u(esperado))) << esperado << "\n" << linhas.join('\n').toStdString();
    // The two latest movements, newest first.
    const int i = int(linhas.indexOf(u("Últimas Movimentações:")));
    ASSERT_GE(i, 0);
    EXPECT_EQ(linhas.mid(i + 1), (QStringList{u("10/06/2024 Sentença publicada"), u("02/05/2024 Réplica")}));

    // A contact of the client comes before its name; no role: the defaults.
    db().exec("INSERT INTO Rirod_Contato_Cli (Cliente, Nome) VALUES ('CLI', 'Marcos Lima')");
    db().exec("UPDATE Rirod_Pastas SET TipoDemanda = NULL, Moeda_Correcao = NULL WHERE Codigo_Comp = 'P-1'");
    const auto outra = folders::LeCapaPasta(db(), "P-1", false, hoje);
    EXPECT_EQ(outra->contato, "Marcos Lima");
    EXPECT_EQ(outra->papelCliente, "CLIENTE");
    EXPECT_EQ(outra->papelOposto, "OUTRA PARTE");
    EXPECT_TRUE(outra->valorCorrigido.isZero());

    report::FirmHeader firma{u("Prado & Lima Advogados"), u("Av. Central, 100 - Campinas"), {}};
    auto rel = folders::RelatorioCapa(*capa, firma, true);
    const report::Document doc = rel->prepare();
    EXPECT_TRUE(doc.duplex);
    EXPECT_TRUE(doc.duplexShortEdge);
    EXPECT_FALSE(folders::RelatorioCapa(*capa, firma, false)->prepare().duplex);
    const QString texto = pdfTexto(*rel, dir.filePath("capa.pdf"));
    for (const char* esperado : {"Prado & Lima Advogados", "CAPA DA PASTA", "P-1", "Dra. Helena Prado", "RECLAMADA:",
                                 "Metalúrgica Sul", "3.000,50", "Sentença publicada", "Av. Central, 100 - Campinas"})
        EXPECT_TRUE(texto.contains(u(esperado))) << esperado << "\n" << texto.toStdString();
}

TEST_P(ComandosRelatorioTest, ProcessoEVaraAtuaisPeloModeloDeDistribuicao)
{
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, NumPrc1, NumPrc3, NumPrc4, Varas) "
              "VALUES ('P-2', 'P', '2', 'CLI', '01', '111', '333', '  ', NULL), "
              "('P-3', 'P', '3', 'CLI', '01', NULL, NULL, NULL, 'V9')");
    db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, D_NumPrc, D_Vara) VALUES "
              "('P-1', 0, 'antigo', 'V1'), ('P-1', 1, 'atual-1', 'V2'), ('P-2', 1, NULL, NULL)");
    struct Caso {
        const char* pasta;
        bool nova;
        const char* processo;
        const char* vara;
    };
    const Caso casos[] = {
        {"P-1", false, "0001-11", "2ª Vara do Trabalho"},
        {"P-2", false, "333", "Não informada"},
        {"P-3", false, "Não informado", "Não informada"},
        {"P-1", true, "atual-1", "5ª Vara Cível"},
        {"P-2", true, "Não informado", "Não informada"},
        {"P-3", true, "", ""},
        {"NAO-EXISTE", false, "", ""},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(folders::RetornaProcessoAtual(db(), c.pasta, c.nova), u(c.processo)) << c.pasta << " " << c.nova;
        EXPECT_EQ(folders::RetornaVaraAtual(db(), c.pasta, c.nova), u(c.vara)) << c.pasta << " " << c.nova;
    }
}

TEST_P(ComandosRelatorioTest, CapaSemRegistroAvisaENaoImprime)
{
    int exibidos = 0;
    bool frenteVerso = false;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString&) {
        ++exibidos;
        frenteVerso = r.prepare().duplex;
    });
    ScriptedPrompts prompts;
    folders::ImprimeCapa(nullptr, "NAO-EXISTE", true);
    EXPECT_EQ(prompts.lastText(), "Nenhum registro encontrado.");
    EXPECT_EQ(exibidos, 0);
    folders::ImprimeCapa(nullptr, "P-1", true);
    EXPECT_EQ(exibidos, 1);
    EXPECT_TRUE(frenteVerso);
}

TEST_P(ComandosRelatorioTest, ListagemTituloPeloTipoDeInstalacao)
{
    folders::Tpastas& p = registro();
    p.abrePesquisa("1 = 1", {}, "P.Codigo_Comp");
    ASSERT_EQ(p.recordCount(), 1);
    db().exec("UPDATE Rirod_Pastas SET ativopassivo = 'Passivo'");
    p.abrePesquisa("1 = 1", {}, "P.Codigo_Comp");
    struct Caso {
        int tipo;
        const char* perfil;
        const char* titulo;
        const char* secao;
        bool processo;
        bool ativoPassivo;
    };
    const Caso casos[] = {
        {0, "Ulmo-BH", "Listagem de Pastas/Processos", "Dados da Pasta/Processo", true, true},
        {1, "Merrow", "Listagem de Pastas/Projetos", "Dados da Pasta/Projeto", false, false},
        {2, "", "Listagem de Pastas/Processos", "Dados da Pasta/Processo", true, false},
    };
    int n = 0;
    for (const Caso& c : casos) {
        folders::OpcoesListagemPastas o;
        o.tipoInstalacao = c.tipo;
        o.perfil = u(c.perfil);
        o.firma = {u("Prado & Lima Advogados"), u("Rodapé do escritório"), {}};
        auto rel = folders::ListagemPastas(p, o);
        const QString texto = pdfTexto(*rel, dir.filePath(QStringLiteral("lista%1.pdf").arg(n++)));
        EXPECT_TRUE(texto.contains(u(c.titulo))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(u(c.secao))) << texto.toStdString();
        for (const char* sempre : {"Prado & Lima Advogados", "Rodapé do escritório", "P-1", "Reclamação de horas"})
            EXPECT_TRUE(texto.contains(u(sempre))) << sempre << "\n" << texto.toStdString();
        EXPECT_EQ(texto.contains(u("0001-11")), c.processo) << c.tipo;
        EXPECT_EQ(texto.contains(QRegularExpression(u("Ativo/Passivo: ?Passivo"))), c.ativoPassivo)
            << c.perfil << "\n" << texto.toStdString();
        EXPECT_EQ(texto.contains(u("Ativo/Passivo")), c.ativoPassivo) << c.perfil;
    }
}

TEST_P(ComandosRelatorioTest, ModoExportacaoTiraAsAspasDaAnotacao)
{
    folders::Tpastas& p = registro();
    for (bool exportacao : {true, false}) {
        p.setModoExportacao(exportacao);
        p.abrePesquisa("P.Codigo_Comp = :c", {{"c", "P-1"}}, "P.Codigo_Comp");
        ASSERT_EQ(p.recordCount(), 1);
        EXPECT_EQ(p.valueAt(0, "Anotacao_relatorio").toString(),
                  exportacao ? u("nota entre aspas") : u("nota \"entre aspas\""));
    }
}

// The workbook's rows as text cells.
QJsonArray lePlanilha(const QString& caminho)
{
    static const char* script = R"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
print(json.dumps([[("" if c.value is None else str(c.value)) for c in row] for row in ws.iter_rows()]))
)";
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), caminho});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

TEST_P(ComandosRelatorioTest, ExportacaoSimplesEscreveAArvoreERestauraAPesquisa)
{
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Status, StatusPrc, Descricao, "
              "Anotacao_relatorio) VALUES ('P-2', 'P', '2', 'CLI', '01', 'Ativa', 'Ativo', 'Revisional', 'sem aspas'), "
              "('P-3', 'P', '3', 'CLI', '01', 'Inativa', 'Ativo', 'Cobrança \"x\"', 'dito \"assim\"')");
    ui::setCloseDelay(0);
    QStringList abertos;
    ui_common::setAbreArquivoHook([&](const QString& f) {
        abertos << f;
        return true;
    });
    ScriptedPrompts prompts;
    auto* tela = show(new folders::TForm_Pastas);
    tela->inicia();
    prompts.answer(ui::Answer::Yes); // every folder
    tela->PesquisaPastas();
    ASSERT_EQ(tela->pastas().recordCount(), 3);
    tela->pastas().locate("Codigo_Comp", "P-2");
    auto* exportar = tela->findChild<QPushButton*>("btnExportarExcel");
    ASSERT_NE(exportar, nullptr);
    // The tree's menu offers it too, beside the standard grid commands.
    ASSERT_NE(tela->arvore()->popupMenu(), nullptr);
    QStringList itens;
    for (QAction* a : tela->arvore()->popupMenu()->actions())
        if (!a->isSeparator()) itens << a->text();
    EXPECT_EQ(itens, (QStringList{"Copiar", u("Exportar Informações"), "Customizar", "Exportar para Excel",
                                   "Imprimir listagem de pastas"}));

    // Simple mode: the export-mode search, the file, the normal search.
    prompts.answer(ui::Answer::No).answer(ui::Answer::Yes).answerFile(dir.filePath("pastas.xls")).answer(ui::Answer::Yes);
    exportar->click();
    EXPECT_TRUE(prompts.texts().contains(u("Você deseja exportar as informações em Excel no modo avançado?")));
    ASSERT_EQ(abertos, QStringList{dir.filePath("pastas.xlsx")});
    const QJsonArray linhas = lePlanilha(abertos.first());
    ASSERT_EQ(linhas.size(), 4);
    const QStringList campos = folders::camposVisiveis(*tela->arvore());
    EXPECT_EQ(linhas[0].toArray().size(), campos.size());
    QStringList pastas;
    for (int r = 1; r < linhas.size(); ++r) {
        const QJsonArray l = linhas[r].toArray();
        EXPECT_EQ(l.size(), campos.size());
        for (const QJsonValue& v : l)
            if (v.toString().startsWith("P-")) pastas << v.toString();
    }
    pastas.sort();
    EXPECT_EQ(pastas, (QStringList{"P-1", "P-2", "P-3"}));
    EXPECT_TRUE(std::any_of(linhas.begin(), linhas.end(), [](const QJsonValue& l) {
        return l.toArray().contains(QJsonValue(u("Cobrança \"x\"")));
    }));
    // Back to the normal search.
    EXPECT_FALSE(tela->pastas().modoExportacao());
    EXPECT_EQ(tela->pastas().recordCount(), 3);
    const auto anotacao = [tela](const char* pasta) {
        for (int r = 0; r < tela->pastas().recordCount(); ++r)
            if (tela->pastas().valueAt(r, "Codigo_Comp").toString() == QLatin1String(pasta))
                return tela->pastas().valueAt(r, "Anotacao_relatorio").toString();
        return QString();
    };
    EXPECT_EQ(anotacao("P-3"), u("dito \"assim\""));
    EXPECT_EQ(ui::janelaMensagem(), nullptr);

    // A failing export: the failure goes on, the normal search comes back all the same.
    auto comandos = tela->findChild<folders::ComandosRelatorioPastas*>();
    ASSERT_NE(comandos, nullptr);
    prompts.answer(ui::Answer::Yes).answerFile(dir.filePath("nao/existe/pastas.txt")).answer(ui::Answer::Yes);
    EXPECT_ANY_THROW(comandos->exportaSimples());
    EXPECT_FALSE(tela->pastas().modoExportacao());
    EXPECT_EQ(tela->pastas().recordCount(), 3);
    EXPECT_EQ(anotacao("P-3"), u("dito \"assim\""));
    EXPECT_EQ(ui::janelaMensagem(), nullptr);
}

TEST_P(ComandosRelatorioTest, MenuDaArvoreImprimeAListagemDasPastasEncontradas)
{
    QStringList titulos;
    ui_common::setExibeRelatorio([&](report::Report&, const QString& titulo) { titulos << titulo; });
    ScriptedPrompts prompts;
    auto* tela = show(new folders::TForm_Pastas);
    tela->inicia();
    auto* item = tela->findChild<QAction*>("ImprimirListagem1");
    ASSERT_NE(item, nullptr);
    // Nothing found yet: no printout.
    item->trigger();
    EXPECT_TRUE(titulos.isEmpty());
    prompts.answer(ui::Answer::Yes); // every folder
    tela->PesquisaPastas();
    ASSERT_GT(tela->pastas().recordCount(), 0);
    item->trigger();
    EXPECT_EQ(titulos, QStringList{u("Listagem de Pastas/Processos")});
    ui_common::setExibeRelatorio({});
}

TEST_P(ComandosRelatorioTest, CapaSoParaAsInstalacoesQueAUsam)
{
    for (const char* perfil : {"QuillonSP", "QuillonBH", "Merrow", ""}) {
        instalacao(perfil);
        auto* tela = show(new folders::TForm_Pastas);
        const bool visivel = QString::fromLatin1(perfil).startsWith("Quillon");
        EXPECT_EQ(tela->findChild<QPushButton*>("btnCapa")->isVisibleTo(tela), visivel) << perfil;
        EXPECT_EQ(tela->findChild<QCheckBox*>("chkFrenteVerso")->isVisibleTo(tela), visivel) << perfil;
        delete tela;
    }
}

LAVRIX_INSTANTIATE_DB_TEST(ComandosRelatorioTest);

} // namespace
} // namespace lavrix::test
