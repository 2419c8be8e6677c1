// The case-folder report's printing: the choice of layout as a table, the
// index, totals and party rules, the layouts read from the page model (and
// the spreadsheet by openpyxl, the dossier's PDF by pdftotext), the page
// header's logo rule, two-sided printing, and the label run through a test
// label screen.
#include "core/datamodule/tdatam_ger.h"
#include "platform/report/render.h"
#include "reports/data/etiquetasrelproc.h"
#include "reports/registerreports.h"
#include "reports/reports/layoutsrelproc.h"
#include "reports/rules/regrasimpressaorelproc.h"
#include "reports/screens/trel_proc.h"
#include "support/screentest.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telaetiquetapadrao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QProcess>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

using namespace reports;

TEST(RelProcRegras, OLayoutPeloTipoModeloEInstalacao)
{
    using L = LayoutRelProc;
    using T = TipoRelProc;
    const struct {
        T tipo;
        int modelo;
        const char* perfil;
        L esperado;
    } casos[] = {
        {T::Listagem, 1, "", L::Listagem},
        {T::Relatorio, 1, "", L::Dossie},
        {T::Relatorio, 1, "Pirk", L::DossiePirk},
        {T::Relatorio, 2, "", L::Movimentacao},
        {T::Relatorio, 3, "Ostrem", L::Ostrem},
        {T::Relatorio, 4, "Yelvar", L::Yelvar},
        {T::Relatorio, 5, "Yelvar", L::Yelvar2},
        {T::ParaExcel, 1, "", L::ParaExcel},
        {T::ListaMov, 2, "", L::ListaMov},
        {T::Etiqueta, 1, "", L::Etiquetas},
        // Model 4 of four installations, whatever the type.
        {T::Listagem, 4, "Zeph", L::ZephModelo4},
        {T::Etiqueta, 4, "Orvane", L::OrvaneModelo4},
        {T::ParaExcel, 4, "Velden", L::VeldenModelo4},
        {T::Listagem, 4, "Ulmo-BH", L::UlmoModelo4},
        {T::Listagem, 4, "Ulmo-SP", L::Listagem},
        {T::Relatorio, 1, "Zeph", L::Dossie},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.perfil) + " " + std::to_string(c.modelo) + " " + std::to_string(int(c.tipo)));
        EXPECT_EQ(EscolheLayoutRelProc(c.tipo, c.modelo, QString::fromLatin1(c.perfil)), c.esperado);
    }
    EXPECT_TRUE(LayoutDeClienteRelProc(L::ZephModelo4));
    EXPECT_TRUE(LayoutDeClienteRelProc(L::VeldenModelo4));
    EXPECT_FALSE(LayoutDeClienteRelProc(L::UlmoModelo4));
}

TEST(RelProcRegras, OIndiceDasPaginasDeCadaPasta)
{
    IndiceRemissivoRelProc i;
    i.inicioPasta("F1", "Zeca", "111", "1ª Vara", "Santos", 3);
    i.fimPagina(3, false, false);
    i.fimPagina(4, false, false);
    i.inicioPasta("F1", "Zeca", "111", "1ª Vara", "Santos", 4); // the same folder keeps its first page
    i.fimPagina(5, true, false);
    ASSERT_EQ(i.linhas().size(), 1);
    EXPECT_EQ(i.linhas()[0], QString("Zeca") + QString(24, ' ') + "111" + QString(23, ' ') + "1ª Vara" + QString(14, ' ') +
                                 "Santos" + QString(10, ' ') + "03 a 05");
    // Long texts are cut to their widths; Pirk's last line has its own.
    const QString l = IndiceRemissivoRelProc::linha(QString(40, 'a'), "1", "v", "c", 1, 12, IndiceRemissivoRelProc::larguraUltimaPirk());
    EXPECT_EQ(l, QString(20, 'a') + " 1" + QString(18, ' ') + " v" + QString(25, ' ') + " c" + QString(16, ' ') + " 01 a 12");
    i.zera();
    EXPECT_TRUE(i.linhas().isEmpty());
}

TEST(RelProcRegras, OsTotaisDasFichasZeramAposORodape)
{
    TotaisFichasRelProc t;
    // A time sheet holds at most "hh:mm": 5 x 23:00 + 10:30.
    for (int i = 0; i < 5; ++i) t.somaFicha(0, 0, Currency(20), "23:00");
    t.somaFicha(0, 0, Currency(50), "10:30");
    t.somaFicha(1, 2.5, Currency(30), "");
    TotaisFichasRelProc::Rodape r = t.rodapeFichas();
    EXPECT_EQ(r.horas, "125:30");
    EXPECT_EQ(r.valorHoras, "150,00");
    EXPECT_EQ(r.qtdTarefas, "2,5");
    EXPECT_EQ(r.valorTarefas, "30,00");
    EXPECT_EQ(r.total, "180,00");
    // The next folder's footer holds only its own rows.
    t.somaFicha(1, 1, Currency(10), "");
    r = t.rodapeFichas();
    EXPECT_EQ(r.qtdTarefas, "1,0");
    EXPECT_EQ(r.total, "10,00");
    EXPECT_EQ(r.horas, "0:00");
    t.somaDebite(Currency(7));
    EXPECT_EQ(t.rodapeDebites(), "7,00");
    EXPECT_EQ(t.rodapeDebites(), "0,00");
}

TEST(RelProcRegras, AsPartesEADataDoAjuizamentoDoModelo3)
{
    const struct {
        const char* papel;
        const char* cliente;
        const char* outra;
        bool recurso;
    } papeis[] = {
        {"Autor", "Autor", "Réu", false},     {"RÉU", "Réu", "Autor", false},
        {"reu", "Réu", "Autor", false},       {"Recorrente", "Recorrente", "Recorrido", true},
        {"Recorrido", "Recorrido", "Recorrente", true}, {"Exequente", "Autor", "Réu", false},
    };
    for (const auto& c : papeis) {
        SCOPED_TRACE(c.papel);
        const PartesOstrem p = PartesPorPapelRelProc(QString::fromUtf8(c.papel));
        EXPECT_EQ(p.cliente, QString::fromUtf8(c.cliente));
        EXPECT_EQ(p.outraParte, QString::fromUtf8(c.outra));
        EXPECT_EQ(p.tipoRecurso, c.recurso);
    }
    const QDate jan(2024, 1, 1), fev(2024, 2, 1), mar(2024, 3, 1);
    const struct {
        QDate d1, d2, d3, esperado;
    } datas[] = {
        {jan, fev, mar, jan}, // the first is the earliest
        {mar, jan, fev, jan}, // the second before both others
        {mar, fev, jan, jan}, // the third before the first (the second not before the third)
        {fev, {}, jan, jan},  // no second: the third before the first
        {fev, mar, {}, fev},  // no third: the first
    };
    for (const auto& c : datas) EXPECT_EQ(DataAjuizamentoRelProc(c.d1, c.d2, c.d3), c.esperado);
}

TEST(RelProcRegras, OCabecalhoPelaRegraDoLogo)
{
    EmpresaRelProc e;
    e.nome = "Firma";
    e.logo = QImage(10, 10, QImage::Format_RGB32);
    e.logo.fill(Qt::red);
    for (int usar : {0, 1, 2}) {
        SCOPED_TRACE(usar);
        e.logoPosicao = core::PosicaoLogo{30, usar, 5, 20, 40, 60};
        // The listing's header: base 115, logo 210 to the right.
        const CabecalhoRelProc c = CabecalhoLogoRelProc(e, "Titulo", 270, 115, 210);
        const report::Element& logo = c.banda.elements[0];
        const report::Element& firma = c.banda.elements[1];
        const report::Element& titulo = c.banda.elements[2];
        EXPECT_EQ(logo.visible, usar != 0);
        EXPECT_EQ(firma.visible, usar != 2);
        const qreal desloca = usar == 0 ? 0 : report::mmFromPixels(30);
        EXPECT_NEAR(c.banda.height, report::mmFromPixels(115) + desloca, 1e-6);
        EXPECT_NEAR(titulo.rect.top(), report::mmFromPixels(48) + desloca, 1e-6);
        EXPECT_NEAR(firma.rect.top(), report::mmFromPixels(15) + desloca, 1e-6);
        if (usar != 0) {
            EXPECT_NEAR(logo.rect.left(), report::mmFromPixels(230), 1e-6);
            EXPECT_NEAR(logo.rect.width(), report::mmFromPixels(60), 1e-6);
        }
    }
    // The dossier's: base 91, the logo at Grf_Esq.
    e.logoPosicao = core::PosicaoLogo{0, 1, 5, 20, 40, 60};
    const CabecalhoRelProc d = CabecalhoLogoRelProc(e, "Titulo", 190, 91, 0);
    EXPECT_NEAR(d.banda.height, report::mmFromPixels(91), 1e-6);
    EXPECT_NEAR(d.banda.elements[0].rect.left(), report::mmFromPixels(20), 1e-6);
}

// --- the layouts over a small fixture

class RelProcImpressaoTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) VALUES ('C1', 'Alfa', 'Alfa Ltda'), ('C2', 'Beta', 'Beta SA')");
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome) VALUES ('A1', 'Ana')");
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Advogado, Status, ValorCausa, ValorPCausa, "
                  "OutraParte, Moeda, Descricao, Obs, TipoDemanda, NumPrc1, Dt_Cad) VALUES "
                  "('F1', 'C1', '1', 'C1', 'A1', 'Ativa', 100, 40, 'Zeca', 'R$', 'Despejo', 'Observação um', 'Recorrido', '111', "
                  "'2024-01-10 00:00:00'), "
                  "('F2', 'C1', '2', 'C1', 'A1', 'Ativa', 200, 60, 'Maria', 'R$', 'Cobrança', 'Observação dois', 'Autor', '222', "
                  "'2024-01-11 00:00:00'), "
                  "('F3', 'C2', '3', 'C2', 'A1', 'Inativa', 300, NULL, 'Jó', 'R$', 'Revisional', NULL, NULL, NULL, "
                  "'2024-01-12 00:00:00')");
        db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Descricao, Valor) VALUES "
                  "('F1', '2024-02-01 00:00:00', 'AUD', 'Audiência marcada', 10)");
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('AUD', 'Audiência')");
        db().exec("INSERT INTO Rirod_Litis (Codigo_Comp, Cliente) VALUES ('F1', 'C2')");
        db().exec("INSERT INTO Rirod_Litis_NaoCliente (Codigo_Comp, Nome, CPF_CNPJ) VALUES ('F1', 'Fulano', '123')");
    }

    AmbienteRelProc ambiente(const FiltroRelProc& f, const QString& perfil = {}, bool distribuicao = false)
    {
        m_c = ContextoRelProc{};
        m_c.perfil = perfil;
        m_c.usaDistribuicao = distribuicao;
        m_f = f;
        m_pastas = AbreRelProc(db(), f, m_c);
        AmbienteRelProc a;
        a.filtro = f;
        a.perfil = perfil;
        a.usaDistribuicao = distribuicao;
        a.empresa.nome = "Firma Teste";
        a.empresa.endereco = "Rua A, 1 - Centro";
        a.pastas = &m_pastas;
        a.detalhes = [this](int i) {
            DetalhesRelProc d = LeDetalhesRelProc(db(), m_pastas[i].codigo(), m_f, m_c);
            CalculoRelProc(db(), m_f, m_c).calculaDetalhes(d, m_pastas[i]);
            return d;
        };
        return a;
    }
    static FiltroRelProc dossieSemOpcoes()
    {
        FiltroRelProc f;
        f.tipo = TipoRelProc::Relatorio;
        f.observacoes = f.dadosProcessos = f.objetos = f.movimentacoes = false;
        return f;
    }
    static QStringList linhas(const report::Document& d) { return d.lines(); }
    static bool contem(const QStringList& l, const QString& t)
    {
        return std::any_of(l.cbegin(), l.cend(), [&](const QString& x) { return x.contains(t); });
    }

    ContextoRelProc m_c;
    FiltroRelProc m_f;
    QList<PastaRelProc> m_pastas;
};

TEST_P(RelProcImpressaoTest, ODossieSemOpcoesImprimeSoAPastaCabecalhoERodape)
{
    auto r = MontaLayoutRelProc(LayoutRelProc::Dossie, ambiente(dossieSemOpcoes()));
    const report::Document d = r->prepare();
    ASSERT_EQ(d.pages.size(), 3u); // one folder per page
    EXPECT_EQ(d.detailCount, 3);
    const QStringList p1 = d.pages[0].lines();
    EXPECT_TRUE(contem(p1, "Firma Teste"));
    EXPECT_TRUE(contem(p1, "Listagem de Pastas/Processos"));
    EXPECT_TRUE(contem(p1, "Dados da Pasta/Processo"));
    EXPECT_TRUE(contem(p1, "Rua A, 1 - Centro"));
    EXPECT_TRUE(contem(p1, "R$ 100,00"));
    for (const char* fora : {"Observação :", "1ª Inst.:", "Objetos", "Movimentações", "Fichas Tempo/tarefas", "Despesas",
                             "Litisconsortes:", "Ìndice Remissivo", "Data Ref.:"})
        EXPECT_FALSE(contem(linhas(d), QString::fromUtf8(fora))) << fora;
}

TEST_P(RelProcImpressaoTest, ODossieComSuasSecoesLitisconsortesEIndice)
{
    FiltroRelProc f;
    f.tipo = TipoRelProc::Relatorio;
    f.movimentacoes = true;
    f.litisconsortes = true;
    f.indiceRemissivo = true;
    f.dataReferencia = true;
    AmbienteRelProc a = ambiente(f);
    for (int vez = 0; vez < 2; ++vez) {
        // Two previews in a row: each index holds its own run's lines.
        const report::Document d = MontaLayoutRelProc(LayoutRelProc::Dossie, a)->prepare();
        ASSERT_EQ(d.pages.size(), 4u);
        const QStringList p1 = d.pages[0].lines();
        EXPECT_TRUE(contem(p1, "C2 - Beta SA"));
        EXPECT_TRUE(contem(p1, "123 - Fulano"));
        EXPECT_TRUE(contem(p1, "Observação um"));
        EXPECT_TRUE(contem(p1, "Audiência marcada"));
        EXPECT_TRUE(contem(p1, "1ª Inst.:"));
        EXPECT_TRUE(contem(p1, "Data Ref.:"));
        const QStringList indice = d.pages[3].lines();
        EXPECT_TRUE(contem(indice, "Ìndice Remissivo"));
        const auto n = std::count_if(indice.cbegin(), indice.cend(), [](const QString& l) { return l.contains(" a 0"); });
        EXPECT_EQ(n, 3);
        EXPECT_TRUE(contem(indice, "01 a 01"));
        EXPECT_TRUE(contem(indice, "03 a 03"));
    }
}

TEST_P(RelProcImpressaoTest, AsDistribuicoesComAAtual)
{
    db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_NumPrc, D_Atual, D_Data_Ent) VALUES "
              "('F1', '0001-11', 0, '2023-01-01'), ('F1', '0002-22', 1, '2024-01-01')");
    FiltroRelProc f = dossieSemOpcoes();
    f.dadosProcessos = true;
    const QStringList p1 = MontaLayoutRelProc(LayoutRelProc::Dossie, ambiente(f, {}, true))->prepare().pages[0].lines();
    EXPECT_TRUE(contem(p1, "Distribuições"));
    EXPECT_FALSE(contem(p1, "1ª Inst.:"));
    const auto atual = std::find_if(p1.cbegin(), p1.cend(), [](const QString& l) { return l.contains("0002-22"); });
    ASSERT_NE(atual, p1.cend());
    EXPECT_TRUE(atual->endsWith("atual"));
    const auto antiga = std::find_if(p1.cbegin(), p1.cend(), [](const QString& l) { return l.contains("0001-11"); });
    ASSERT_NE(antiga, p1.cend());
    EXPECT_FALSE(antiga->contains("atual"));
}

TEST_P(RelProcImpressaoTest, OCabecalhoDeUlmoFicaComoDesenhado)
{
    const report::Document d = MontaLayoutRelProc(LayoutRelProc::Dossie, ambiente(dossieSemOpcoes(), "Ulmo"))->prepare();
    const report::TextItem* firma = d.pages[0].findText("Firma Teste");
    const report::TextItem* titulo = d.pages[0].findText("Listagem de Pastas/Processos");
    ASSERT_TRUE(firma && titulo);
    EXPECT_NEAR(firma->rect.top() - 8, report::mmFromPixels(78), 1e-6);
    EXPECT_NEAR(titulo->rect.top() - 8, report::mmFromPixels(135), 1e-6);
}

TEST_P(RelProcImpressaoTest, AsLegendasDasInstalacoes)
{
    const report::Document marvik = MontaLayoutRelProc(LayoutRelProc::Dossie, ambiente(dossieSemOpcoes(), "Marvik"))->prepare();
    EXPECT_TRUE(contem(marvik.pages[0].lines(), "Relatório Consolidado"));
    EXPECT_TRUE(contem(marvik.pages[0].lines(), "ATENÇÃO: Os cálculos de atualização"));
    EXPECT_TRUE(contem(marvik.pages[0].lines(), "Data de Ajuizamento:"));
    const report::Document faldor = MontaLayoutRelProc(LayoutRelProc::Dossie, ambiente(dossieSemOpcoes(), "Faldor"))->prepare();
    EXPECT_TRUE(contem(faldor.pages[0].lines(), "Prob.Ganho:"));
    EXPECT_FALSE(contem(faldor.pages[0].lines(), "ATENÇÃO"));
    const report::Document ulmo = MontaLayoutRelProc(LayoutRelProc::Dossie, ambiente(dossieSemOpcoes(), "Ulmo-SP"))->prepare();
    EXPECT_FALSE(contem(ulmo.pages[0].lines(), "Respons."));
    EXPECT_TRUE(contem(ulmo.pages[0].lines(), "Ativo/Passivo:"));
}

TEST_P(RelProcImpressaoTest, OFormularioDePirkIgnoraAsOpcoesDoModelo1)
{
    db().exec("UPDATE Rirod_Pastas SET OutraParte = :o, Dt_RefValor = '2024-05-01 00:00:00' WHERE Codigo_Comp = 'F1'",
              {{"o", QString("Zeca da Silva ").repeated(20) + "Maria Lima"}}); // several lines long
    FiltroRelProc f;
    f.tipo = TipoRelProc::Relatorio;
    f.movimentacoes = true;
    f.litisconsortes = true;
    f.dataReferencia = true;
    f.obsMovimento = f.responsavelMovimento = f.valorMovimento = false;
    AmbienteRelProc a = ambiente(f);
    const QStringList q2 = MontaLayoutRelProc(LayoutRelProc::Dossie, a)->prepare().pages[0].lines();
    const QStringList q6 = MontaLayoutRelProc(LayoutRelProc::DossiePirk, a)->prepare().pages[0].lines();
    // The dossier: co-litigants, reference date, the whole other party, the
    // movement without its description and value.
    EXPECT_TRUE(contem(q2, "C2 - Beta SA"));
    EXPECT_TRUE(contem(q2, "Data Ref.: 01/05/2024"));
    EXPECT_TRUE(contem(q2, "Maria Lima"));
    EXPECT_FALSE(contem(q2, "Audiência marcada"));
    EXPECT_FALSE(contem(q2, "10,00"));
    // Pirk's form: none of those switches.
    EXPECT_FALSE(contem(q6, "C2 - Beta SA"));
    EXPECT_FALSE(contem(q6, "Data Ref.:"));
    EXPECT_FALSE(contem(q6, "Maria Lima"));
    EXPECT_TRUE(contem(q6, "Audiência marcada"));
    EXPECT_TRUE(contem(q6, "10,00"));
    EXPECT_FALSE(contem(q6, "Ativo/Passivo:")); // only for Ulmo installations
}

TEST_P(RelProcImpressaoTest, OsCabecalhosComOLogoSempreVisivel)
{
    FiltroRelProc f;
    f.tipo = TipoRelProc::Relatorio;
    AmbienteRelProc a = ambiente(f);
    a.empresa.logo = QImage(8, 8, QImage::Format_RGB32);
    a.empresa.logoPosicao = core::PosicaoLogo{0, 0, 10, 20, 100, 150}; // GRF_usar 0: shown all the same
    const auto imagem = [](const report::Page& p) -> const report::ImageItem* {
        for (const report::Item& i : p.items)
            if (const auto* im = std::get_if<report::ImageItem>(&i)) return im;
        return nullptr;
    };
    const report::Document ostrem = MontaLayoutRelProc(LayoutRelProc::Ostrem, a)->prepare();
    const report::ImageItem* lo = imagem(ostrem.pages[0]);
    ASSERT_TRUE(lo);
    EXPECT_NEAR(lo->rect.height(), report::mmFromPixels(100), 1e-6);
    EXPECT_NEAR(lo->rect.width(), report::mmFromPixels(150), 1e-6);
    // repOstrem's title 34 above the header's bottom, the logo's bottom + 42.
    const report::TextItem* t = ostrem.pages[0].findText("    Relatório Processual");
    ASSERT_TRUE(t);
    EXPECT_NEAR(t->rect.top() - 8, report::mmFromPixels(110 + 42 - 34), 1e-6);
    const report::Document yelvar = MontaLayoutRelProc(LayoutRelProc::Yelvar, a)->prepare();
    ASSERT_TRUE(imagem(yelvar.pages[0]));
    EXPECT_TRUE(imagem(MontaLayoutRelProc(LayoutRelProc::Movimentacao, a)->prepare().pages[0]));
    // The dossier's header follows GRF_usar: no logo with 0.
    EXPECT_FALSE(imagem(MontaLayoutRelProc(LayoutRelProc::Dossie, a)->prepare().pages[0]));
}

TEST_P(RelProcImpressaoTest, AListagemAgrupaPeloListarPor)
{
    FiltroRelProc f;
    f.tipo = TipoRelProc::Listagem;
    const report::Document numero = MontaLayoutRelProc(LayoutRelProc::Listagem, ambiente(f))->prepare();
    EXPECT_EQ(numero.orientation, QPageLayout::Landscape);
    ASSERT_EQ(numero.pages.size(), 2u);
    EXPECT_FALSE(contem(numero.pages[0].lines(), "Total de Ocorr.:"));
    EXPECT_TRUE(contem(numero.pages[1].lines(), "Total de Ocorr.: 3"));
    EXPECT_TRUE(contem(numero.pages[1].lines(), "600,00"));
    EXPECT_TRUE(contem(numero.pages[0].lines(), "R$ 200,00"));
    f.ordem = OrdemRelProc::Cliente;
    const report::Document cliente = MontaLayoutRelProc(LayoutRelProc::Listagem, ambiente(f))->prepare();
    const QStringList l = cliente.pages[0].lines();
    EXPECT_TRUE(contem(l, "Total de Ocorr.: 2"));
    EXPECT_TRUE(contem(l, "Total de Ocorr.: 1"));
    EXPECT_TRUE(contem(l, "300,00 100,00")); // C1's causes and probable values
    // Ordered by the lawyer's name (on both engines): one group of three.
    f.ordem = OrdemRelProc::Responsavel;
    EXPECT_TRUE(contem(MontaLayoutRelProc(LayoutRelProc::Listagem, ambiente(f))->prepare().pages[0].lines(), "Total de Ocorr.: 3"));
}

TEST_P(RelProcImpressaoTest, APlanilhaUmaLinhaPorPastaComValoresTipados)
{
    FiltroRelProc f;
    f.tipo = TipoRelProc::ParaExcel;
    f.movimentacoes = true;
    f.valorMovimento = false;
    const report::Document d = MontaLayoutRelProc(LayoutRelProc::ParaExcel, ambiente(f))->prepare();
    EXPECT_FALSE(contem(d.lines(), "Valor Causa Atual"));
    EXPECT_FALSE(contem(d.lines(), "Valor Movim."));
    EXPECT_FALSE(contem(d.lines(), "R$"));
    QTemporaryDir dir;
    const QString xlsx = dir.filePath("pastas.xlsx");
    report::writeXlsx(d, xlsx);
    QProcess py;
    py.start("/usr/bin/python3", {"-c", "import openpyxl,sys\nws=openpyxl.load_workbook(sys.argv[1]).active\n"
                                        "for r in ws.iter_rows(values_only=True): print('|'.join(type(v).__name__+':'+str(v) for v in r))",
                                  xlsx});
    ASSERT_TRUE(py.waitForFinished(60000));
    const QStringList rows = QString::fromUtf8(py.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 4) << py.readAllStandardError().toStdString();
    const QStringList cab = rows[0].split('|');
    const int valor = int(cab.indexOf("str:Valor"));
    const int pasta = int(cab.indexOf("str:Pasta"));
    const int mov = int(cab.indexOf("str:Movimentacao"));
    ASSERT_GE(valor, 0);
    ASSERT_GE(pasta, 0);
    ASSERT_GE(mov, 0);
    EXPECT_EQ(cab.first(), "str:Cliente");
    const QStringList f1 = rows[1].split('|');
    EXPECT_EQ(f1[pasta], "str:F1");
    EXPECT_TRUE(f1[valor] == "int:100" || f1[valor] == "float:100.0") << f1[valor].toStdString();
    EXPECT_EQ(f1[mov], "str:Audiência");
    // With the correction the current cause value is a column.
    f.correcao = true;
    EXPECT_TRUE(contem(MontaLayoutRelProc(LayoutRelProc::ParaExcel, ambiente(f))->prepare().lines(), "Valor Causa Atual"));
}

TEST_P(RelProcImpressaoTest, OModelo3PelasPartesDoCliente)
{
    FiltroRelProc f;
    f.tipo = TipoRelProc::Relatorio;
    f.modelo = 3;
    f.movimentacoes = true;
    const report::Document d = MontaLayoutRelProc(LayoutRelProc::Ostrem, ambiente(f))->prepare();
    ASSERT_EQ(d.pages.size(), 3u);
    const QStringList p1 = d.pages[0].lines();
    EXPECT_TRUE(contem(p1, "Relatório Processual"));
    EXPECT_TRUE(contem(p1, "Recorrido"));
    EXPECT_TRUE(contem(p1, "Recorrente Zeca"));
    EXPECT_TRUE(contem(p1, "Tipo de Recurso"));
    EXPECT_TRUE(contem(p1, "Movimentações Processuais"));
    EXPECT_FALSE(contem(d.pages[1].lines(), "Tipo de Recurso"));
    EXPECT_TRUE(contem(d.pages[1].lines(), "Réu Maria"));
}

TEST_P(RelProcImpressaoTest, OsModelos2E4EAListaDeMovimentos)
{
    FiltroRelProc f;
    f.tipo = TipoRelProc::Relatorio;
    f.modelo = 2;
    f.movimentacoes = true;
    f.objetos = true;
    f.subtitulo = "Carteira 2024";
    const report::Document m2 = MontaLayoutRelProc(LayoutRelProc::Movimentacao, ambiente(f))->prepare();
    EXPECT_TRUE(contem(m2.pages[0].lines(), "Relatório de Movimentação Processual"));
    EXPECT_TRUE(contem(m2.pages[0].lines(), "Carteira 2024"));
    EXPECT_TRUE(contem(m2.pages[0].lines(), "Litisconsorte: Beta SA"));
    EXPECT_FALSE(contem(m2.pages[0].lines(), "Pedidos:")); // no objects, no room
    f.modelo = 4;
    const report::Document y = MontaLayoutRelProc(LayoutRelProc::Yelvar, ambiente(f, "Yelvar"))->prepare();
    EXPECT_TRUE(contem(y.pages[0].lines(), "Relatório de acompanhamento processual"));
    EXPECT_TRUE(contem(y.pages[0].lines(), "CONTRÁRIO Zeca"));
    FiltroRelProc lm;
    lm.tipo = TipoRelProc::ListaMov;
    const report::Document l = MontaLayoutRelProc(LayoutRelProc::ListaMov, ambiente(lm))->prepare();
    ASSERT_EQ(l.pages.size(), 3u);
    EXPECT_TRUE(contem(l.pages[0].lines(), "Audiência marcada"));
}

TEST_P(RelProcImpressaoTest, FrenteEVersoEmTodosOsLayouts)
{
    for (bool duplo : {true, false}) {
        FiltroRelProc f = dossieSemOpcoes();
        f.frenteVerso = duplo;
        for (LayoutRelProc l : {LayoutRelProc::Listagem, LayoutRelProc::Dossie, LayoutRelProc::DossiePirk, LayoutRelProc::Movimentacao,
                                LayoutRelProc::Ostrem, LayoutRelProc::Yelvar, LayoutRelProc::ParaExcel, LayoutRelProc::ListaMov}) {
            const report::Document d = MontaLayoutRelProc(l, ambiente(f))->prepare();
            EXPECT_EQ(d.duplex, duplo) << int(l);
            EXPECT_FALSE(d.duplexShortEdge);
        }
    }
    // The dossier's PDF read back.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("dossie.pdf");
    report::writePdf(MontaLayoutRelProc(LayoutRelProc::Dossie, ambiente(dossieSemOpcoes()))->prepare(), pdf);
    QProcess t;
    t.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(t.waitForFinished(60000));
    const QString texto = QString::fromUtf8(t.readAllStandardOutput());
    EXPECT_TRUE(texto.contains("Dados da Pasta/Processo"));
    EXPECT_TRUE(texto.contains("Revisional"));
}

// --- the screen: options, preview and labels

class EtiquetasDeTeste : public QWidget, public ui_common::TelaEtiquetaPadrao {
public:
    static inline ui_common::PedidoEtiquetas recebido;
    static inline bool responde = true;
    bool IniciaEtiquetas(const ui_common::PedidoEtiquetas& p) override
    {
        recebido = p;
        return responde;
    }
};

class TRelProcImpressaoTest : public RelProcImpressaoTest {
protected:
    void SetUp() override
    {
        RelProcImpressaoTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        reports::registerReports();
        ui_common::registerScreen("TFrmEtiquetaPadrao", [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
            auto* w = new EtiquetasDeTeste;
            w->setParent(parent, Qt::Window);
            return w;
        });
        ui_common::setExibeRelatorio([this](report::Report& r, const QString& titulo) {
            vistos << titulo + " | " + r.title() + " | " + QString::number(r.prepare().pages.size());
        });
        // Physical folders: F1 two unprinted within the dates, one outside, F2 one printed.
        db().exec("INSERT INTO rirod_pasta_fisica (codigo_comp, codigo, volume, texto, local, dt_cadastro, impressa) VALUES "
                  "('F1', 'C1', '1', 'Caixa 1', 'Arquivo A', '2024-06-01 09:00:00', 0), "
                  "('F1', 'C1', '2', 'Caixa 2', 'Arquivo A', '2024-06-02 09:00:00', 0), "
                  "('F1', 'C1', '3', 'Caixa 3', 'Arquivo B', '2024-08-01 09:00:00', 0), "
                  "('F2', 'C1', '1', 'Caixa 4', 'Arquivo B', '2024-06-03 09:00:00', 1)");
    }
    void TearDown() override
    {
        ui_common::setExibeRelatorio({});
        ui_common::unregisterScreen("TFrmEtiquetaPadrao");
        ScreenTest::TearDown();
    }
    TRel_Proc* abre()
    {
        QWidget* w = ui_common::createScreen("TRel_Proc", nullptr);
        return show(static_cast<TRel_Proc*>(w));
    }
    QStringList vistos;
};

TEST_P(TRelProcImpressaoTest, AsOpcoesDeImpressaoEOModelo)
{
    TRel_Proc* t = abre();
    ASSERT_TRUE(t);
    EXPECT_TRUE(find<QRadioButton>(t, "detalhes_1")->isChecked()); // "Relatório"
    for (const char* marcada : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "Chq_OutraParte_Completa", "cbOBSMov",
                                "cbResponsavel", "cbValor"})
        EXPECT_TRUE(find<QCheckBox>(t, marcada)->isChecked()) << marcada;
    for (const char* desmarcada : {"chkBoxFrenteVerso", "cbIndice", "chbLitis", "ChqExibeDataRef"})
        EXPECT_FALSE(find<QCheckBox>(t, desmarcada)->isChecked()) << desmarcada;
    EXPECT_EQ(find<QCheckBox>(t, "Chq_OutraParte_Completa")->toolTip(), "Outra Parte Completa");
    EXPECT_TRUE(find<QCheckBox>(t, "chkBoxFrenteVerso")->toolTip().startsWith("Se a impressora disponibilizar"));
    EXPECT_EQ(find<QCheckBox>(t, "CheckBox2")->text(), "Dados de Processos:");
    click(t, "ChqExibeDataRef");
    EXPECT_FALSE(find<QLineEdit>(t, "edtSubTitulo")->isVisibleTo(t));
    find<QComboBox>(t, "cbxModelo")->setCurrentIndex(1); // "Modelo 2"
    EXPECT_TRUE(find<QLineEdit>(t, "edtSubTitulo")->isVisibleTo(t));
    auto* ref = find<QCheckBox>(t, "ChqExibeDataRef");
    EXPECT_FALSE(ref->isVisibleTo(t));
    EXPECT_FALSE(ref->isEnabled());
    EXPECT_FALSE(ref->isChecked());
    find<QComboBox>(t, "cbxModelo")->setCurrentIndex(0);
    EXPECT_TRUE(ref->isVisibleTo(t));
    EXPECT_TRUE(ref->isEnabled());
    EXPECT_FALSE(find<QLineEdit>(t, "edtSubTitulo")->isVisibleTo(t));
}

TEST_P(TRelProcImpressaoTest, OPreviewMostraOLayoutNoExecutor)
{
    TRel_Proc* t = abre();
    ASSERT_TRUE(t);
    ASSERT_TRUE(click(t, "detalhes_1")); // "Relatório"
    ASSERT_TRUE(click(t, "Preview"));
    ASSERT_TRUE(click(t, "detalhes_0")); // "Listagem"
    ASSERT_TRUE(click(t, "Preview"));
    EXPECT_EQ(vistos, (QStringList{"RELATÓRIO DE PASTAS E PROCESSOS | Listagem de Pastas/Processos | 3",
                                   "RELATÓRIO DE PASTAS E PROCESSOS | Listagem de Pastas/Processos | 2"}));
    // Velden's fourth model is its own report.
    core::datamGer().setInstalacao("Velden");
    TRel_Proc* v = abre();
    ASSERT_TRUE(v);
    find<QComboBox>(v, "cbxModelo")->setCurrentIndex(find<QComboBox>(v, "cbxModelo")->findData(4));
    if (find<QComboBox>(v, "cbxModelo")->currentData().toInt() == 4) {
        prompts.clear();
        ASSERT_TRUE(click(v, "Preview"));
        ASSERT_EQ(vistos.size(), 3);
        EXPECT_TRUE(vistos[2].startsWith(QString::fromUtf8("RELATÓRIO DE PASTAS E PROCESSOS | Relatório de Processos"))) << vistos[2].toStdString();
    }
    core::datamGer().setInstalacao(QString());
}

TEST_P(TRelProcImpressaoTest, AsEtiquetasVaoATelaESoAsImpressasSaoMarcadas)
{
    TRel_Proc* t = abre();
    ASSERT_TRUE(t);
    ASSERT_TRUE(click(t, "detalhes_4")); // "Etiqueta"
    EXPECT_FALSE(isEnabled(t, "Preview"));
    click(t, "chbEtiqueta");
    ASSERT_TRUE(click(t, "dataUse_5")); // "Cadastro (P. Física)"
    type(t, "DataI", "01062024");
    type(t, "DataF", "30062024");
    // F2's one physical folder is printed already: F2 adds nothing.
    type(t, "Edit4", "F1");
    ASSERT_TRUE(click(t, "BitBtn1"));
    type(t, "Edit4", "F2");
    ASSERT_TRUE(click(t, "BitBtn1"));
    EXPECT_EQ(t->CodigosEtiquetas(), QStringList{"F1"});
    ASSERT_TRUE(isEnabled(t, "Preview"));
    EtiquetasDeTeste::responde = false;
    ASSERT_TRUE(click(t, "Preview"));
    const ui_common::PedidoEtiquetas& p = EtiquetasDeTeste::recebido;
    EXPECT_EQ(p.nomeTabela, "Pastas");
    EXPECT_EQ(p.campoChave, "Codigo_Comp");
    EXPECT_TRUE(p.escolheTipo);
    // The two unprinted physical folders of F1 within the dates.
    ASSERT_EQ(p.linhas.size(), 2);
    const int local = int(p.colunas.indexOf(QRegularExpression("(?i)localpf")));
    ASSERT_GE(local, 0);
    EXPECT_EQ(p.linhas[0][local].toString(), "Arquivo A");
    const auto rotulo = [&](const QString& c) {
        for (const auto& r : p.rotulos)
            if (r.first.compare(c, Qt::CaseInsensitive) == 0) return r.second;
        return QString();
    };
    EXPECT_EQ(rotulo("Codigo_Comp"), "Cód. Final");
    EXPECT_EQ(rotulo("NOME_CLIENTE"), "Nome do Cliente");
    EXPECT_EQ(rotulo("localPF"), "Local (P.F.)");
    EXPECT_EQ(rotulo("VARA_ATUAL"), ""); // Erlum's only
    // Not printed: nothing marked.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM rirod_pasta_fisica WHERE impressa = 1").toInt(), 1);
    EtiquetasDeTeste::responde = true;
    ASSERT_TRUE(click(t, "Preview"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM rirod_pasta_fisica WHERE impressa = 1").toInt(), 3);
    EXPECT_EQ(scalar("SELECT impressa FROM rirod_pasta_fisica WHERE volume = '3'").toInt(), 0);
    // Other types mark nothing.
    db().exec("UPDATE rirod_pasta_fisica SET impressa = 0");
    ASSERT_TRUE(click(t, "detalhes_0"));
    ASSERT_TRUE(click(t, "Preview"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM rirod_pasta_fisica WHERE impressa = 1").toInt(), 0);
}

TEST_P(TRelProcImpressaoTest, AsLinhasDasEtiquetasPelasOpcoes)
{
    FiltroRelProc f;
    f.tipo = TipoRelProc::Etiqueta;
    // Without the volume: one row per folder, the physical columns empty.
    EtiquetasRelProc e = LeEtiquetasRelProc(db(), {"F1", "F3", "F1'--"}, f);
    ASSERT_EQ(e.linhas.size(), 2);
    EXPECT_EQ(e.linhas[0].texto("NOME_CLIENTE"), "Alfa Ltda");
    EXPECT_EQ(e.linhas[0].texto("localPF"), "");
    EXPECT_EQ(e.linhas[0].texto("ARQUIVO_INTERNO"), "Arquivo A");
    EXPECT_EQ(e.linhas[1].texto("DEMANDA_OUTRAPARTE"), "Outra Parte");
    EXPECT_TRUE(e.identsFisicas.isEmpty());
    // With the volume: every physical folder; one chosen physical folder.
    f.etiquetaVolume = true;
    EXPECT_EQ(LeEtiquetasRelProc(db(), {"F1"}, f).linhas.size(), 3);
    f.identPastaFisica = scalar("SELECT ident FROM rirod_pasta_fisica WHERE codigo_comp = 'F1' AND volume = '3'").toInt();
    e = LeEtiquetasRelProc(db(), {"F1"}, f);
    ASSERT_EQ(e.linhas.size(), 1);
    EXPECT_EQ(e.linhas[0].texto("TextoPF"), "Caixa 3");
    EXPECT_EQ(e.identsFisicas, QList<int>{f.identPastaFisica});
    // A chosen physical folder is no label run over the dates: nothing to mark.
    EXPECT_FALSE(MarcaImpressasRelProc(f, true));
}

TEST_P(TRelProcImpressaoTest, OsRotulosDeErlum)
{
    bool achou = false;
    for (const auto& r : RotulosEtiquetasRelProc("Erlum")) {
        if (r.first == "TipoDemanda") EXPECT_EQ(r.second, "Papel do Cliente");
        if (r.first == "ARQUIVO_INTERNO") achou = r.second == "Arquivo Interno";
    }
    EXPECT_TRUE(achou);
}

LAVRIX_INSTANTIATE_DB_TEST(RelProcImpressaoTest);
LAVRIX_INSTANTIATE_DB_TEST(TRelProcImpressaoTest);

} // namespace
} // namespace lavrix::test
