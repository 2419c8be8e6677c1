// The report generator's prints on both engines: the data sets of the
// general print (movement choices, date direction, limit, guarantees, the
// current lawsuit, no folder), the report layouts (files read strictly,
// saved, opened and printed to the page model, PDF and workbook), the layout
// window driven through its controls, and the folder summary from the
// user's layout.
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/report/render.h"
#include "reports/data/dadosimpressaogerador.h"
#include "reports/data/tdmrelatorios.h"
#include "reports/rules/arquivomodelo.h"
#include "reports/rules/impressaogerador.h"
#include "reports/rules/relatoriomodelo.h"
#include "reports/screens/impressaorelatorios.h"
#include "reports/screens/painelsecaomodelo.h"
#include "reports/screens/tfrmrelatorios.h"
#include "reports/screens/tfrmrelgeral.h"
#include "support/screentest.h"
#include "support/textopdf.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

namespace lavrix::test {
namespace {

using namespace reports;

QStringList colunaDe(const ConjuntoRelatorio& c, const char* coluna)
{
    QStringList r;
    for (int i = 0; i < c.tamanho(); ++i) r << c.valor(i, QString::fromLatin1(coluna)).toString();
    return r;
}

// The standard layout cut down to a few fields: the folder's code and
// description; the movements' date, description and value (summed); the
// objects' object and value (summed).
ModeloRelatorio modeloDeTeste(const CatalogosRelatorio& cat)
{
    ModeloRelatorio m = ModeloPadrao(cat, QStringLiteral("Pastas do teste"));
    for (SecaoModelo& s : m.secoes) {
        s.exibir = false;
        s.campos.clear();
    }
    SecaoModelo* p = m.secao("Pastas");
    p->exibir = true;
    p->campos = {{"Pasta", "Código", 25, false}, {"Descricao", "", 60, false}};
    SecaoModelo* mov = m.secao("Movimentacao");
    mov->exibir = true;
    mov->campos = {{"Data", "", 22, false}, {"Descricao", "Andamento", 60, false}, {"Valor", "", 28, true}};
    SecaoModelo* obj = m.secao("Objeto");
    obj->exibir = true;
    obj->campos = {{"Objeto", "", 50, false}, {"ValorObjet", "Valor do objeto", 30, true}};
    return m;
}

class ImpressaoGeradorTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::setDatabase(db());
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF, Status) VALUES ('C1', 'Um', 'C', 'Ativo')");
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao) VALUES "
                  "('F1', 'C1', '1', 'C1', 'Ação trabalhista'), ('F2', 'C1', '2', 'C1', 'Cobrança')");
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('PUB', 'Publicação'), ('AUD', 'Audiência'), "
                  "('GADJ', 'Depósito judicial')");
        // F1: two movements on the same day (by number), one older authorised
        // one and a guarantee; F2 none.
        const auto mov = [&](const char* cod, const QDate& d, int mcliente, const char* descr, int valor) {
            return db().scalar("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, MCliente, Descricao, Valor) "
                               "VALUES ('F1', :d, :c, :m, :t, :v) RETURNING Ident",
                               {{"d", QDateTime(d, QTime(0, 0))}, {"c", QString::fromLatin1(cod)}, {"m", mcliente},
                                {"t", QString::fromUtf8(descr)}, {"v", valor}})
                .toInt();
        };
        m_m1 = mov("PUB", QDate(2026, 3, 1), 1, "Primeira", 100);
        m_m2 = mov("AUD", QDate(2026, 3, 10), 0, "Segunda", 50);
        m_m3 = mov("PUB", QDate(2026, 3, 10), 0, "Terceira", 25);
        mov("GADJ", QDate(2026, 2, 1), 0, "Depósito", 1000);
        db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_NumPrc, D_Atual) VALUES ('F1', '111', 1), ('F1', '222', 0)");
        db().exec("INSERT INTO Rirod_Objetos (Codigo, Descricao) VALUES ('DM', 'Danos morais')");
        db().exec("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, Objeto, ValorObj, ValorPercent) VALUES ('F1', 'DM', 300, 0), "
                  "('F1', 'DM', 200, 0)");
        db().exec("INSERT INTO Rirod_Trabalhista (codigo_comp, nexo, responsabilidade, numero_matricula) VALUES ('F1', 0, 1, 'M-7')");
        dmRelatorios().Inicia();
    }
    void TearDown() override
    {
        setExibeModeloRelatorio(nullptr);
        setExibePreviaResumo(nullptr);
        ui_common::setExibeRelatorio(nullptr);
        dmRelatorios().Encerra();
        core::session().folderSummaryTemplate.clear();
        core::setDatabase({});
        ScreenTest::TearDown();
    }

    DadosRelatorioGerador abre(const CriteriosRelatorio& c)
    {
        const SQLRelatorio s = MontaSQLView(c, {}, db().engine());
        EXPECT_TRUE(s.ok()) << s.erro.toStdString();
        const InstrucoesImpressaoGerador i = MontaInstrucoesImpressao(c, s);
        EXPECT_TRUE(i.ok()) << i.erro.toStdString();
        DadosRelatorioGerador d;
        AbreConjuntosGerador(dmRelatorios(), i, {}, d);
        AbreTrabalhistaGerador(dmRelatorios(), d);
        d.limiteMovimentacoes = LimiteMovimentacoes(c.qtdMovimentacao);
        return d;
    }
    QString num(int i) { return QString::number(i); }

    int m_m1 = 0, m_m2 = 0, m_m3 = 0;
};

TEST_P(ImpressaoGeradorTest, ConjuntosPelasEscolhasDaImpressao)
{
    struct Caso {
        const char* nome;
        std::function<void(CriteriosRelatorio&)> ajusta;
        QStringList movimentos; // Numero in order
        QStringList processos;
    };
    const Caso casos[] = {
        {"todas, decrescente: iguais pela maior numeração", [](CriteriosRelatorio& c) { c.movimentacoes = 0; },
         {num(m_m3), num(m_m2), num(m_m1)}, {"111", "222"}},
        {"somente autorizadas", [](CriteriosRelatorio& c) { c.movimentacoes = 1; }, {num(m_m1)}, {"111", "222"}},
        {"somente não autorizadas", [](CriteriosRelatorio& c) { c.movimentacoes = 2; }, {num(m_m3), num(m_m2)}, {"111", "222"}},
        {"crescente", [](CriteriosRelatorio& c) { c.movimentacoes = 0, c.movDatas = 0; }, {num(m_m1), num(m_m2), num(m_m3)},
         {"111", "222"}},
        {"somente o processo atual",
         [](CriteriosRelatorio& c) {
             c.movimentacoes = 0;
             c.usaNovaDistribuicao = true;
             c.exibeAtual = true;
         },
         {num(m_m3), num(m_m2), num(m_m1)}, {"111"}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        CriteriosRelatorio c;
        k.ajusta(c);
        const DadosRelatorioGerador d = abre(c);
        EXPECT_EQ(colunaDe(d[ConjuntoGeral::Pastas], "Pasta"), (QStringList{"F1", "F2"}));
        EXPECT_EQ(colunaDe(d[ConjuntoGeral::Movimentacoes], "Numero"), k.movimentos);
        EXPECT_EQ(colunaDe(d[ConjuntoGeral::Distribuicoes], "NumeroProcesso").size(), k.processos.size());
        // The guarantee only among the guarantees.
        // The guarantee (not authorised) only among the guarantees, under the same choice.
        EXPECT_EQ(colunaDe(d[ConjuntoGeral::Garantias], "Descricao"), c.movimentacoes == 1 ? QStringList{} : QStringList{"Depósito"});
        EXPECT_EQ(d[ConjuntoGeral::Objetos].tamanho(), 2);
        EXPECT_TRUE(d.trabalhistaLido);
        EXPECT_EQ(colunaDe(d[ConjuntoGeral::Trabalhista], "Nexo"), (QStringList{"Sim"}));
        EXPECT_EQ(colunaDe(d[ConjuntoGeral::Trabalhista], "Responsabilidade"), (QStringList{"Não"}));
    }
}

TEST_P(ImpressaoGeradorTest, SemPastaNadaSeLeNemOsDadosTrabalhistas)
{
    CriteriosRelatorio c;
    c.pasta = "NENHUMA";
    const DadosRelatorioGerador d = abre(c);
    for (const ConjuntoRelatorio& s : d.conjuntos) EXPECT_EQ(s.tamanho(), 0);
    EXPECT_FALSE(d.trabalhistaLido);
    EXPECT_FALSE(d[ConjuntoGeral::Pastas].colunas.isEmpty());
    // The report still prints its header and summary.
    RelatorioModelo r(modeloDeTeste(dmRelatorios().catalogos()), d, dmRelatorios().catalogos(), {});
    const QStringList linhas = r.prepare().lines();
    EXPECT_TRUE(linhas.contains("Quantidade de pastas: 0")) << linhas.join("\n").toStdString();
}

TEST(ImpressaoGerador, LimiteDeMovimentacoes)
{
    struct Caso {
        const char* texto;
        int limite;
    };
    for (const Caso& c : {Caso{"0", 100000}, Caso{"", 100000}, Caso{"abc", 100000}, Caso{"5", 5}, Caso{"-3", 100000}})
        EXPECT_EQ(LimiteMovimentacoes(QString::fromLatin1(c.texto).toInt()), c.limite) << c.texto;
}

TEST_P(ImpressaoGeradorTest, ModeloImprimeAsPastasComSeusDetalhesESomas)
{
    CriteriosRelatorio c;
    c.movimentacoes = 0;
    c.movDatas = 0;
    DadosRelatorioGerador d = abre(c);
    const CatalogosRelatorio& cat = dmRelatorios().catalogos();
    ModeloRelatorio m = modeloDeTeste(cat);
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("pastas.lvrel");
    SalvaArquivoModelo(arquivo, m);
    const LeituraModelo lido = AbreArquivoModelo(arquivo, cat);
    ASSERT_TRUE(lido.ok()) << lido.erro.toStdString();
    EXPECT_EQ(*lido.modelo, m);

    RelatorioModelo r(*lido.modelo, d, cat, CabecalhoModelo{"Escritório Teste", {}, {}, QDate(2026, 4, 2)});
    const report::Document doc = r.prepare();
    EXPECT_EQ(doc.pageSizeMm().toSize(), QSizeF(215.9, 279.4).toSize());
    const QString pdf = dir.filePath("r.pdf");
    report::writePdf(doc, pdf);
    const QString texto = TextoPdf(pdf);
    EsperaEmOrdem(texto, {"Escritório Teste", "02/04/2026", "Pág. 1", "Pastas do teste", "Código: F1", "Movimentações", "Andamento",
                          "01/03/2026", "Primeira", "100,00", "Segunda", "Terceira", "Total", "175,00", "Objetos",
                          "Valor do objeto", "Total 500,00", "Código: F2", "Resumo", "Quantidade de pastas: 2",
                          "Movimentações - Valor: 175,00", "Objetos - Valor do objeto: 500,00"});
    EXPECT_FALSE(texto.contains("Depósito")) << "the guarantee is not a movement";
    EXPECT_TRUE(texto.contains("Danos morais 300,00") && texto.contains("Danos morais 200,00"));
    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains("612 x 792 pts (letter)"));

    // At most two movements per folder.
    d.limiteMovimentacoes = 2;
    const QStringList cortado = RelatorioModelo(m, d, cat, {}).prepare().lines();
    EXPECT_FALSE(cortado.join("\n").contains("Terceira"));
    EXPECT_TRUE(cortado.join("\n").contains("Segunda"));

    // The workbook: one sheet per shown section, each row under its folder.
    const QString xlsx = dir.filePath("r.xlsx");
    GravaPlanilhaModelo(m, d, cat, xlsx);
    QProcess py;
    py.start("/usr/bin/python3",
             {"-c", "import openpyxl,sys\nwb=openpyxl.load_workbook(sys.argv[1])\nfor ws in wb.worksheets:\n print('#'+ws.title)\n"
                    " for r in ws.iter_rows(values_only=True): print('|'.join(type(v).__name__+':'+str(v) for v in r))",
              xlsx});
    ASSERT_TRUE(py.waitForFinished(60000));
    const QString planilha = QString::fromUtf8(py.readAllStandardOutput());
    const QString descricao = legendaPadraoCampo("Pastas", "Descricao", cat);
    EsperaEmOrdem(planilha, {"#Pastas", "str:Pasta|str:Código|str:" + descricao, "str:F1|str:F1|str:Ação trabalhista", "#Movimentacao",
                             "str:Pasta|str:Data|str:Andamento|str:Valor", "str:F1|datetime:2026-03-01 00:00:00|str:Primeira|",
                             "#Objeto", "str:F1|str:Danos morais|"});
    EXPECT_EQ(planilha.count("\n#"), 2) << planilha.toStdString();
    EXPECT_TRUE(planilha.contains("float:100.0") || planilha.contains("int:100")) << planilha.toStdString();
}

TEST(ArquivoModelo, LeituraEstrita)
{
    const CatalogosRelatorio cat;
    ModeloRelatorio m = modeloDeTeste(cat);
    QByteArray texto = GravaModelo(m);
    // A field the catalogues do not hold: dropped and named.
    QByteArray desconhecido = texto;
    desconhecido.replace("\"Descricao\"", "\"CampoInventado\"");
    const LeituraModelo l = LeModelo(desconhecido, cat);
    ASSERT_TRUE(l.ok()) << l.erro.toStdString();
    EXPECT_EQ(l.descartados, (QStringList{"Pastas.CampoInventado", "Movimentacao.CampoInventado"}));
    EXPECT_TRUE(l.aviso().contains("Pastas.CampoInventado"));
    EXPECT_EQ(l.modelo->secao("Pastas")->campos.size(), 1);

    struct Caso {
        const char* nome;
        QByteArray de, para;
        const char* motivo;
    };
    const Caso recusas[] = {
        {"chave inventada", "\"soma\"", "\"script\": \"x\", \"soma\"", "a chave \"script\""},
        {"instrução", "\"titulo\"", "\"sql\": \"DELETE FROM Rirod_Pastas\", \"titulo\"", "a chave \"sql\""},
        {"seção que não existe", "\"Litis\"", "\"Outra\"", "a seção \"Outra\" não existe"},
        {"versão mais nova", "\"versao\": 1", "\"versao\": 2", "a versão do modelo"},
        {"largura fora do intervalo", "\"largura\": 25", "\"largura\": 9000", "\"largura\""},
        {"não é JSON", "{", "<", "não é um modelo"},
    };
    for (const Caso& c : recusas) {
        QByteArray t = texto;
        ASSERT_TRUE(t.contains(c.de)) << c.nome;
        t.replace(t.indexOf(c.de), c.de.size(), c.para);
        const LeituraModelo r = LeModelo(t, cat);
        EXPECT_FALSE(r.ok()) << c.nome;
        EXPECT_TRUE(r.erro.contains(QString::fromUtf8(c.motivo))) << c.nome << ": " << r.erro.toStdString();
    }
    // An older report template.
    QTemporaryDir dir;
    QFile rtm(dir.filePath("resumo.rtm"));
    ASSERT_TRUE(rtm.open(QIODevice::WriteOnly));
    rtm.write("TPF0\x0bTppReport\x0appRepGeral");
    rtm.close();
    EXPECT_FALSE(AbreArquivoModelo(rtm.fileName(), cat).ok());
}

TEST_P(ImpressaoGeradorTest, JanelaDoModeloMontaSalvaEExportaOPdf)
{
    core::installService<ImpressaoGerador>(std::make_shared<ImpressaoRelatorios>());
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("modelo.lvrel");
    const QString pdf = dir.filePath("saida.pdf");
    bool aberta = false;
    setExibeModeloRelatorio([&](TfrmRelGeral& w) {
        aberta = true;
        EXPECT_EQ(w.windowTitle(), "Modelo de Relatório");
        EXPECT_EQ(w.edtTituloModelo->text(), "Relatório do teste");
        EXPECT_EQ(w.cbxPapel->currentText(), "Carta");
        EXPECT_DOUBLE_EQ(w.spnMargem->value(), 6.35);
        // The folders: only the code.
        auto* campos = w.findChild<QListWidget*>("lstCampos");
        auto* disponiveis = w.findChild<QListWidget*>("lstDisponiveis");
        while (campos->count() > 0) {
            campos->setCurrentRow(0);
            w.pnlSecao->btnRemoverClick();
        }
        const auto adiciona = [&](const QString& campo) {
            for (int i = 0; i < disponiveis->count(); ++i)
                if (disponiveis->item(i)->data(Qt::UserRole).toString() == campo) disponiveis->setCurrentRow(i);
            w.pnlSecao->btnAdicionar->click();
        };
        adiciona("Pasta");
        adiciona("Descricao");
        w.pnlSecao->moveCampo(-1);
        // Movements: description and value summed, the others off.
        w.lstSecoes->setCurrentRow(1);
        while (campos->count() > 0) {
            campos->setCurrentRow(0);
            w.pnlSecao->btnRemover->click();
        }
        adiciona("Descricao");
        adiciona("Valor");
        w.pnlSecao->chbSoma->setChecked(true);
        w.pnlSecao->edtLegenda->setText("Valor lançado");
        emit w.pnlSecao->edtLegenda->textEdited("Valor lançado");
        for (int s = 2; s < w.lstSecoes->count(); ++s) {
            w.lstSecoes->setCurrentRow(s);
            w.pnlSecao->chbExibirSecao->setChecked(false);
        }
        prompts.answerFile(arquivo);
        w.btnSalvar->click();
        prompts.answerFile(pdf);
        w.btnPDF->click();
    });
    CriteriosRelatorio c;
    c.tipoRelatorio = 0;
    c.movimentacoes = 0;
    c.titulo = "Relatório do teste";
    core::requireService<ImpressaoGerador>().imprime(nullptr, c);
    ASSERT_TRUE(aberta);
    ASSERT_TRUE(QFile::exists(arquivo));
    const LeituraModelo l = AbreArquivoModelo(arquivo, dmRelatorios().catalogos());
    ASSERT_TRUE(l.ok());
    EXPECT_EQ(l.modelo->secao("Pastas")->campos.size(), 2);
    EXPECT_EQ(l.modelo->secao("Pastas")->campos[0].campo, "Descricao");
    EXPECT_FALSE(l.modelo->secao("Objeto")->exibir);
    const QString texto = TextoPdf(pdf);
    const QString pasta = legendaPadraoCampo("Pastas", "Pasta", dmRelatorios().catalogos());
    EsperaEmOrdem(texto, {"Relatório do teste", legendaPadraoCampo("Pastas", "Descricao", dmRelatorios().catalogos()) +
                              ": Ação trabalhista", pasta + ": F1", "Valor lançado", "Terceira", "Segunda",
                          "Primeira", "175,00", pasta + ": F2", "Quantidade de pastas: 2", "Movimentações - Valor lançado: 175,00"});
    EXPECT_FALSE(texto.contains("Danos morais"));
    core::installService<ImpressaoGerador>(nullptr);
}

TEST_P(ImpressaoGeradorTest, ResumoDaPastaPeloModeloDoUsuario)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("resumo.lvrel");
    ModeloRelatorio m = modeloDeTeste(dmRelatorios().catalogos());
    m.titulo.clear();
    SalvaArquivoModelo(arquivo, m);
    core::session().folderSummaryTemplate = arquivo;
    QStringList linhas;
    setExibePreviaResumo([&](const report::Document& d) { linhas = d.lines(); });
    CriteriosRelatorio c;
    c.tipoRelatorio = 2;
    c.pasta = "F1";
    ImpressaoRelatorios().imprime(nullptr, c);
    ASSERT_FALSE(linhas.isEmpty());
    const QString texto = linhas.join("\n");
    EXPECT_TRUE(texto.contains("Resumo da Pasta"));
    EXPECT_TRUE(texto.contains("Código: F1"));
    EXPECT_FALSE(texto.contains("Código: F2"));
    EXPECT_TRUE(texto.contains("Quantidade de pastas: 1"));

    // An older template: the load error.
    core::session().folderSummaryTemplate = dir.filePath("RESUMO.RTM");
    try {
        ImpressaoRelatorios().imprime(nullptr, c);
        ADD_FAILURE() << "no load error";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Não foi possível abrir o modelo de relatório")) << e.what();
    }
}

TEST_P(ImpressaoGeradorTest, ResumoPelaTelaDoGeradorComoATelaDePastasOPede)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("resumo.lvrel");
    SalvaArquivoModelo(arquivo, modeloDeTeste(dmRelatorios().catalogos()));
    core::session().folderSummaryTemplate = arquivo;
    dmRelatorios().Encerra();
    core::installService<ImpressaoGerador>(std::make_shared<ImpressaoRelatorios>());
    QStringList linhas;
    setExibePreviaResumo([&](const report::Document& d) { linhas = d.lines(); });
    auto* tela = new TfrmRelatorios;
    tela->resumoPasta("F1");
    delete tela;
    core::installService<ImpressaoGerador>(nullptr);
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    const QString texto = linhas.join("\n");
    EXPECT_TRUE(texto.contains("Código: F1")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("Código: F2"));
    EXPECT_TRUE(texto.contains("Primeira"));
    dmRelatorios().Inicia();
}

TEST_P(ImpressaoGeradorTest, SomaDosObjetosCorrigidosPelosAjustesDaFirma)
{
    // IDX: 100 in January, 121 in December 2020; F3's objects from January.
    db().exec("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo, Moeda_Indice, Correcao, Periodo_correcao, "
              "tipo_correcao_taxa) VALUES (1, 'Índice', 'IDX', 1, 0, 1, 0)");
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:a, 'IDX', 100), (:c, 'IDX', 121)",
              {{"a", QDateTime(QDate(2020, 1, 1), QTime(0, 0))}, {"c", QDateTime(QDate(2020, 12, 1), QTime(0, 0))}});
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao, Moeda_Correcao) VALUES "
              "('F3', 'C1', '3', 'C1', 'Tributos', 'IDX')");
    db().exec("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, Objeto, ValorObj, Dt_RefValor, moeda_correcao, ValorPercent) VALUES "
              "('F3', 'DM', 300, :a, 'IDX', 0), ('F3', 'DM', 200, :a, 'IDX', 0)",
              {{"a", QDateTime(QDate(2020, 1, 1), QTime(0, 0))}});
    const auto soma = [&](const QDate& ate) {
        dmRelatorios().Encerra();
        dmRelatorios().Inicia();
        const ConjuntoRelatorio p =
            dmRelatorios().AbreConjunto(ConjuntoGeral::Pastas, instrucaoPastasGeral("V.Pasta = 'F3'"), {}, ate);
        EXPECT_EQ(p.tamanho(), 1);
        return Currency::fromVariant(p.valor(0, "SomaValorCorrigidoObjetos")).toString();
    };
    // The setting off: nothing summed.
    EXPECT_EQ(soma(QDate(2020, 12, 1)), "0.00");
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('UsaValorCorrigidoTributos', 'V'), "
              "('CorrecaoAutomaticaObj', 'V')");
    // Each object by its own index to the correction date.
    EXPECT_EQ(soma(QDate(2020, 12, 1)), "605.00");
}

LAVRIX_INSTANTIATE_DB_TEST(ImpressaoGeradorTest);

} // namespace
} // namespace lavrix::test
