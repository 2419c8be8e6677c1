// The time-sheet printouts without a screen: the rules (values, footer unit,
// totals, franchise balance, invoice entries and summary), the page model of
// the listing, the receipt and the invoice model, one PDF of each read back
// by pdftotext, and the statements on both engines.
#include "fichafixture.h"

#include "timesheets/data/impressaofichas.h"
#include "timesheets/reports/faturafichas.h"
#include "timesheets/reports/listagemfichas.h"
#include "timesheets/rules/impressaofichas.h"

#include "platform/report/render.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::timesheets;

namespace {

Currency reais(const char* texto) { return *Currency::parse(QString::fromLatin1(texto)); }

LinhaListagem linhaTempo(int numero, const char* tempo, const char* valorT = "100")
{
    LinhaListagem l;
    l.numero = numero;
    l.cliente = QStringLiteral("C1");
    l.clienteNome = QStringLiteral("Cliente Um");
    l.advogado = QStringLiteral("ANA");
    l.advogadoNome = QStringLiteral("Ana Souza");
    l.data = QDate(2026, 3, 2);
    l.tempo = QString::fromLatin1(tempo);
    l.tempoSimplificado = QString::fromLatin1(tempo);
    l.valor = reais("150");
    l.valorT = reais(valorT);
    l.tipoServicoDescricao = QStringLiteral("Consulta");
    l.obs = QStringLiteral("Parecer sobre o contrato");
    return l;
}

LinhaListagem linhaTarefa(int numero, const char* quant)
{
    LinhaListagem l = linhaTempo(numero, "00:00", "40");
    l.tipoF = 1;
    l.quant = reais(quant);
    l.tempoSimplificado.clear();
    return l;
}

CabecalhoImpressao firma(bool prestadora = false)
{
    CabecalhoImpressao c;
    c.empresa = QStringLiteral("Escritório Modelo");
    c.cnpj = QStringLiteral("12.345.678/0001-90");
    c.rodape = QStringLiteral("Rua Direita, 10 - Centro");
    c.prestadora = prestadora;
    return c;
}

QString texto(report::Report& r) { return r.prepare().lines().join(QLatin1Char('\n')); }

QString pdfTexto(report::Report& r, const QString& nome)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(nome);
    report::writePdf(r.prepare(), pdf);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

TEST(ImpressaoFichasRegras, TheFranchiseBalancePrintsHoursAndMinutesNegativeWithItsSign)
{
    struct Caso {
        const char* horas;
        const char* minutos;
        const char* franquia;
        const char* usadas;
        const char* saldo;
    };
    for (const Caso& c : {Caso{"10.5", "690", "10:30", "11:30", "-01:00"}, Caso{"10.5", "660", "10:30", "11:00", "-00:30"},
                          Caso{"2", "45", "02:00", "00:45", "01:15"}, Caso{"120", "0", "120:00", "00:00", "120:00"}}) {
        const TextosFranquia t = TextoFranquia({reais(c.horas), reais(c.minutos)});
        EXPECT_EQ(t.franquia, QLatin1String(c.franquia)) << c.horas;
        EXPECT_EQ(t.utilizadas, QLatin1String(c.usadas)) << c.minutos;
        EXPECT_EQ(t.saldo, QLatin1String(c.saldo)) << c.horas << " " << c.minutos;
    }
}

TEST(ImpressaoFichasRegras, ValuesNeedTheAccessBeforeTheQuestionIsAsked)
{
    int perguntas = 0;
    EXPECT_FALSE(ImprimeValores(false, [&] { return ++perguntas, true; }));
    EXPECT_EQ(perguntas, 0);
    EXPECT_FALSE(ImprimeValores(true, [&] { return ++perguntas, false; }));
    EXPECT_TRUE(ImprimeValores(true, [&] { return ++perguntas, true; }));
    EXPECT_EQ(perguntas, 2);
}

TEST(ImpressaoFichasRegras, TheFooterUnitIsAskedOnlyWhenTheEntriesSpanUnits)
{
    struct Caso {
        bool parametro;
        QString escolhida;
        QStringList unidades;
        QString escolha;
        QString unidade;
        bool recusada;
    };
    const QString a = QStringLiteral("U1"), b = QStringLiteral("U2");
    for (const Caso& c : {Caso{false, {}, {a, b}, {}, {}, false}, Caso{true, {}, {a, b}, {}, {}, true},
                          Caso{true, {}, {a, b}, b, b, false}, Caso{true, {}, {a, a}, {}, a, false},
                          Caso{true, b, {a, a}, {}, b, false}}) {
        const UnidadeRodape r = UnidadeRodapeListagem(c.parametro, c.escolhida, c.unidades, [&] { return c.escolha; });
        EXPECT_EQ(r.unidade, c.unidade);
        EXPECT_EQ(r.recusada, c.recusada);
    }
    EXPECT_TRUE(MensagemUnidadeObrigatoria().contains(QLatin1Char('\r')));
}

TEST(ImpressaoFichasRegras, TotalsKeepTimeAndTasksApartAndHoursPassNinetyNine)
{
    const TotaisListagem tarefas = SomaListagem({linhaTarefa(1, "2"), linhaTarefa(2, "3.5")});
    EXPECT_EQ(tarefas.minutosCobraveis, 0);
    EXPECT_EQ(tarefas.quantidade, reais("5.5"));
    EXPECT_EQ(tarefas.somaTotalTarefa, reais("80"));
    const TotaisListagem longas = SomaListagem({linhaTempo(1, "60:30"), linhaTempo(2, "45:45"), linhaTarefa(3, "1")});
    EXPECT_EQ(HorasDoTotal(longas.minutosCobraveis), QStringLiteral("106:15"));
    EXPECT_EQ(longas.somaTotalTempo, reais("200"));
    EXPECT_EQ(longas.quantidade, reais("1"));
}

TEST(ImpressaoFichasRegras, TheInvoiceTakesTheSelectionElseTheListOfOneClient)
{
    const std::vector<EntradaFatura> listadas{{1, "C1"}, {2, "C1"}, {3, "C2"}};
    const FichasFatura selecao = FichasDaFatura({{1, "C1"}, {2, "C1"}}, listadas);
    EXPECT_EQ(selecao.numeros, (QList<int>{1, 2}));
    EXPECT_EQ(selecao.cliente, "C1");
    const FichasFatura lista = FichasDaFatura({}, listadas);
    EXPECT_TRUE(lista.vazia());
    EXPECT_EQ(lista.mensagem, MensagemClientesDistintos());
    EXPECT_TRUE(FichasDaFatura({}, {}).vazia());
}

TEST(ImpressaoFichasRegras, TheInvoiceSummaryDiscountsAndRetainsOnTheRightBase)
{
    // A 10 % income tax of whatever base the calculation receives.
    Currency baseVista;
    const auto irrf = [&](Currency base) {
        baseVista = base;
        core::ValoresRetencao v;
        v.irrf = (base / 10).rounded(2);
        return v;
    };
    struct Caso {
        bool retem;
        bool semDesc;
        const char* desconto;
        const char* base;
        const char* retido;
        const char* percentual;
        const char* aPagar;
    };
    for (const Caso& c : {Caso{false, false, "10", "900", "0", "", "900"}, Caso{true, false, "10", "900", "90", "10.00", "810"},
                          Caso{true, true, "10", "1000", "100", "10.00", "800"}, Caso{true, false, "100", "0", "0", "", "0"}}) {
        PedidoResumoFatura p;
        p.total = reais("1000");
        p.descontoPercentual = reais(c.desconto);
        p.retem = c.retem;
        p.percRetSemDesc = c.semDesc;
        p.retencoes = irrf;
        const ResumoFatura r = CalculaResumoFatura(p);
        EXPECT_EQ(r.desconto, reais("1000") * reais(c.desconto) / 100);
        EXPECT_EQ(r.baseRetencao, reais(c.base));
        EXPECT_EQ(r.retido, reais(c.retido));
        EXPECT_EQ(r.aPagar, reais(c.aPagar));
        if (*c.percentual) {
            ASSERT_TRUE(r.percentualRetido);
            EXPECT_EQ(r.percentualRetido->toString(2), QString::fromLatin1(c.percentual));
        } else {
            EXPECT_FALSE(r.percentualRetido);
        }
    }
}

TEST(ImpressaoFichasRegras, TheInvoiceUnitFollowsEachModelsRule)
{
    const auto escolhe = [](QString u) { return [u] { return u; }; };
    PedidoUnidadeFatura p;
    p.utilizaRodapeUnidade = true;
    p.unidadesListadas = {"U1", "U2"};
    p.escolhe = escolhe({});
    EXPECT_EQ(UnidadeDaFatura(p).aviso, AvisoRodapePadrao(false));
    p.retemPorUnidade = true;
    p.unidadeUsuario = "U9";
    EXPECT_EQ(UnidadeDaFatura(p).unidade, "U9");
    p.ingles = true;
    EXPECT_EQ(UnidadeDaFatura(p).aviso, AvisoRodapePadrao(true));
    EXPECT_NE(AvisoRodapePadrao(true), AvisoRodapePadrao(false));
    p.unidadesListadas = {"U1", "U1"};
    p.escolhe = escolhe("U5"); // the English model asks only across units
    EXPECT_EQ(UnidadeDaFatura(p).unidade, "U1");
    p.sempreEscolhe = true;
    EXPECT_EQ(UnidadeDaFatura(p).unidade, "U5");
}

TEST(ImpressaoFichasRegras, TheReceiptNamesTheClientWithItsAccount)
{
    EXPECT_EQ(IdentificacaoClienteRecibo("Cliente Um", "", std::nullopt), "Cliente Um");
    EXPECT_EQ(IdentificacaoClienteRecibo("Cliente Um", "K1", QStringLiteral("Projeto X")), "Cliente Um  - Projeto X");
    EXPECT_EQ(IdentificacaoClienteRecibo("Cliente Um", "K1", std::nullopt), "Cliente Um - K1");
}

TEST(ListagemFichasPaginas, TotalsFollowTheKindsListedAndValuesTheirSwitch)
{
    struct Caso {
        std::vector<LinhaListagem> linhas;
        bool valores;
        bool totalTempo;
        bool totalTarefa;
    };
    for (const Caso& c : {Caso{{linhaTarefa(1, "2"), linhaTarefa(2, "3")}, true, false, true},
                          Caso{{linhaTempo(1, "70:00"), linhaTempo(2, "40:10"), linhaTarefa(3, "2")}, false, true, true}}) {
        OpcoesListagem o;
        o.ordem = QStringLiteral("Cliente");
        o.grupo = GrupoDaOrdem(o.ordem, {});
        o.valores = c.valores;
        auto r = ListagemFichas(c.linhas, o, firma());
        const QString t = texto(*r);
        EXPECT_TRUE(t.contains("Listagem de Fichas Tempo/Tarefas")) << t.toStdString();
        EXPECT_TRUE(t.contains(" Ordenado por : Cliente") || t.contains("Ordenado por : Cliente"));
        EXPECT_TRUE(t.contains("Total Parcial"));
        EXPECT_EQ(t.contains("TOTAL TEMPO"), c.totalTempo) << t.toStdString();
        EXPECT_EQ(t.contains("TOTAL TAREFA"), c.totalTarefa);
        EXPECT_EQ(t.contains("Valor Hor/Unt"), c.valores);
        EXPECT_EQ(t.contains("Valor Hora") || t.contains("Valor Un."), c.valores);
        if (c.totalTempo) {
            EXPECT_TRUE(t.contains("110:10")) << t.toStdString();
        }
        if (c.valores) {
            EXPECT_TRUE(t.contains("80,00")) << t.toStdString();
        }
    }
}

TEST(ListagemFichasPaginas, TheFranchiseSummaryAndTheContractNotePrintWhenGiven)
{
    OpcoesListagem o;
    o.ordem = QStringLiteral("Data");
    o.grupo = GrupoDaOrdem(o.ordem, {});
    auto sem = ListagemFichas({linhaTempo(1, "01:00")}, o, firma());
    const QString semFranquia = texto(*sem);
    EXPECT_FALSE(semFranquia.contains("Franquia"));
    EXPECT_FALSE(semFranquia.contains("Total Parcial")); // no groups by date
    o.franquia = TextoFranquia({reais("10.5"), reais("690")});
    o.ordem = QStringLiteral("Advogado");
    o.grupo = GrupoDaOrdem(o.ordem, {});
    o.observacaoContrato = [](const LinhaListagem&) { return QStringLiteral("(Master) Contrato geral"); };
    auto com = ListagemFichas({linhaTempo(1, "01:00")}, o, firma());
    const QString t = texto(*com);
    EXPECT_TRUE(t.contains("Franquia: 10:30")) << t.toStdString();
    EXPECT_TRUE(t.contains("Horas Utilizadas: 11:30"));
    EXPECT_TRUE(t.contains("Saldo Final do Período: -01:00"));
    EXPECT_TRUE(t.contains("Observação do contrato: (Master) Contrato geral")) << t.toStdString();
    const QString pdf = pdfTexto(*com, QStringLiteral("listagem.pdf"));
    for (const char* esperado : {"Listagem de Fichas Tempo/Tarefas", "Escritório Modelo", "Saldo Final do Período: -01:00", "Ana Souza"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(esperado))) << esperado << "\n" << pdf.toStdString();
}

TEST(ListagemFichasPaginas, EachModelCarriesItsOwnCaptions)
{
    struct Caso {
        ModeloListagem modelo;
        bool quorvel;
        bool prestadora;
        QStringList presentes;
        QStringList ausentes;
    };
    for (const Caso& c :
         {Caso{ModeloListagem::Editavel, false, false, {"Ordenado por: Advogado", "Cliente: Cliente Um", "Vr. Hora", "Vr. Unit.",
                                                        "Moeda: US$", "Horas utilizadas: 11:30"},
               {"Valor Hora"}},
          Caso{ModeloListagem::Atividades, false, false, {"Relatório de Atividades", "Advogado/Estagiário", "Valor Tarefa",
                                                          "Total Tempo 01:00", "Total Tarefa 2,00", "Consulta - Parecer"},
               {"Listagem de Fichas Tempo/Tarefas"}},
          Caso{ModeloListagem::Revisao, true, false, {"Técnico", "Solicitação"}, {"Numero Cliente Advogado", "Processo:"}},
          Caso{ModeloListagem::Ficha, false, true, {"Numero Cliente Prestador", "Valor Un."}, {"Numero Cliente Advogado"}}}) {
        OpcoesListagem o;
        o.modelo = c.modelo;
        o.ordem = QStringLiteral("Advogado");
        o.grupo = GrupoDaOrdem(o.ordem, {});
        o.valores = !c.quorvel;
        o.quorvel = c.quorvel;
        o.processoOutraParte = true;
        o.moeda = QStringLiteral("US$");
        o.clienteNome = QStringLiteral("Cliente Um");
        o.franquia = TextoFranquia({reais("10.5"), reais("690")});
        LinhaListagem outra = linhaTarefa(2, "2");
        outra.advogado = QStringLiteral("BIA"); // a group of its own
        auto r = ListagemFichas({linhaTempo(1, "01:00"), outra}, o, firma(c.prestadora));
        const QString t = texto(*r);
        for (const QString& p : c.presentes) EXPECT_TRUE(t.contains(p)) << p.toStdString() << "\n" << t.toStdString();
        for (const QString& a : c.ausentes) EXPECT_FALSE(t.contains(a)) << a.toStdString() << "\n" << t.toStdString();
    }
}

TEST(ListagemFichasPaginas, TheReceiptPrintsTwoCopiesWithTheKindsCaptions)
{
    struct Caso {
        LinhaListagem linha;
        bool prestadora;
        const char* esperado;
        const char* ausente;
    };
    for (const Caso& c : {Caso{linhaTarefa(7, "3"), false, "Numero de Tarefas", "Objeto :"},
                          Caso{linhaTempo(8, "02:15"), true, "Numero de horas 02:15", "Pasta :"}}) {
        auto r = ReciboFicha(c.linha, {QStringLiteral("Cliente Um  - Projeto X")}, firma(c.prestadora));
        const report::Document d = r->prepare();
        const QString t = d.lines().join('\n');
        EXPECT_EQ(d.detailCount, 2);
        EXPECT_EQ(t.count("Escritório Modelo"), 2);
        EXPECT_TRUE(t.contains(c.esperado)) << t.toStdString();
        EXPECT_FALSE(t.contains(c.ausente));
        EXPECT_EQ(t.contains("Reconheco que os serviços descritos acima foram efetivamente prestados,"), c.prestadora);
        EXPECT_EQ(t.contains("Prestador :"), c.prestadora);
        if (c.prestadora) {
            const QString pdf = pdfTexto(*r, QStringLiteral("recibo.pdf"));
            EXPECT_TRUE(pdf.contains("Reconheco que os serviços")) << pdf.toStdString();
            EXPECT_TRUE(pdf.contains("Cliente Um - Projeto X")) << pdf.toStdString();
        }
    }
}

TEST(ListagemFichasPaginas, TheInstallationRewordsAndHidesThePrintedItems)
{
    struct Caso {
        const char* instalacao;
        ModeloListagem modelo;
        QStringList presentes;
        QStringList ausentes;
    };
    for (const Caso& c : {Caso{"Ostrem", ModeloListagem::Atividades, {"Relatório de Atividades", "Cliente Advogado/Estagiário Data"},
                               {"Numero", "Descrição Tipo", "Parecer sobre o contrato Tempo"}},
                          Caso{"", ModeloListagem::Atividades, {"Numero Cliente", "Descrição Tipo", "Parecer sobre o contrato Tempo"}, {}},
                          Caso{"Pellor", ModeloListagem::Ficha, {"TOTAL TEMPO 01:00"}, {"TOTAL TEMPO 01:00 01:00"}},
                          Caso{"", ModeloListagem::Ficha, {"TOTAL TEMPO 01:00 01:00"}, {}},
                          // the review's copy keeps its designed items
                          Caso{"Ostrem", ModeloListagem::Revisao, {"Numero Cliente", "Descrição Tipo"}, {}}}) {
        OpcoesListagem o;
        o.modelo = c.modelo;
        o.ordem = QStringLiteral("Data");
        o.instalacao = QString::fromLatin1(c.instalacao);
        auto r = ListagemFichas({linhaTempo(1, "01:00")}, o, firma());
        const QString t = texto(*r);
        for (const QString& p : c.presentes) EXPECT_TRUE(t.contains(p)) << c.instalacao << " " << p.toStdString() << "\n" << t.toStdString();
        for (const QString& a : c.ausentes) EXPECT_FALSE(t.contains(a)) << c.instalacao << " " << a.toStdString() << "\n" << t.toStdString();
    }
    for (const auto& [instalacao, rotulo] : {std::pair{"Tobrin", "Cliente - Caso.: Cliente Um - K1"}, std::pair{"Elbrin", "Cliente - Caso.:"},
                                             std::pair{"Ostrem", "Cliente - Ident.: Cliente Um - K1"}}) {
        auto r = ReciboFicha(linhaTempo(8, "02:15"), {QStringLiteral("Cliente Um - K1"), QString::fromLatin1(instalacao)}, firma());
        const QString t = texto(*r);
        EXPECT_EQ(t.count(QString::fromUtf8(rotulo)), 2) << instalacao << "\n" << t.toStdString();
    }
}

TEST(ListagemFichasPaginas, SubTotalsOfEachClientCurrencyOnBothListings)
{
    LinhaListagem dolar = linhaTempo(2, "02:30", "300");
    dolar.moedaCliente = QStringLiteral("US$");
    LinhaListagem real = linhaTempo(1, "01:00", "100");
    real.moedaCliente = QStringLiteral("R$");
    LinhaListagem tarefa = linhaTarefa(3, "2");
    tarefa.moedaCliente = QStringLiteral("R$");
    const std::vector<LinhaListagem> linhas{real, dolar, tarefa};
    const auto sub = SubTotaisPorMoeda(linhas);
    ASSERT_EQ(sub.size(), 2u);
    EXPECT_EQ(sub[0].first, "R$");
    EXPECT_EQ(sub[0].second.minutosCobraveis, 60);
    EXPECT_EQ(sub[0].second.quantidade, reais("2"));
    EXPECT_EQ(sub[1].second.somaTotalTempo, reais("300"));
    for (const ModeloListagem modelo : {ModeloListagem::Ficha, ModeloListagem::Editavel}) {
        OpcoesListagem o;
        o.modelo = modelo;
        o.ordem = QStringLiteral("C. Identif.");
        o.grupo = GrupoDaOrdem(o.ordem, QStringLiteral("Tobrin"));
        o.tobrin = true;
        o.valores = true;
        o.instalacao = QStringLiteral("Tobrin");
        const QString sem = texto(*ListagemFichas(linhas, o, firma()));
        EXPECT_FALSE(sem.contains("Sub-Total Moeda"));
        o.subTotalPorMoeda = true;
        const QString t = texto(*ListagemFichas(linhas, o, firma()));
        for (const char* esperado : {"Sub-Total Moeda: R$ 01:00 2,00 140,00", "Sub-Total Moeda: US$ 02:30 300,00"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado << "\n" << t.toStdString();
    }
}

LinhaFatura linhaFatura(int numero, const char* valorT)
{
    LinhaFatura l;
    l.numero = numero;
    l.advogadoNome = QStringLiteral("Ana Souza");
    l.grupoAdvogado = QStringLiteral("Sócios");
    l.tipoDescricao = QStringLiteral("Meeting");
    l.data = QDate(2026, 3, 2);
    l.tempo = QStringLiteral("01:30");
    l.valor = reais("150");
    l.valorT = reais(valorT);
    return l;
}

TEST(ListagemFichasPaginas, TheInvoiceModelsPrintTheirOwnWordsAndSummary)
{
    PedidoResumoFatura p;
    p.total = reais("1000");
    p.descontoPercentual = reais("10");
    OpcoesFatura o;
    o.cliente = QStringLiteral("Cliente Um");
    o.inicio = QDate(2026, 3, 1);
    o.fim = QDate(2026, 3, 31);
    o.moeda = QStringLiteral("R$");
    o.grupoAdvogado = true;
    o.rodape1 = QStringLiteral("Banco 001 agência 1");
    o.resumo = CalculaResumoFatura(p);
    auto pt = ModeloFatura({linhaFatura(1, "400"), linhaFatura(2, "600")}, o, firma());
    const QString t = texto(*pt);
    for (const char* esperado : {"Fatura de Honorários Advocatícios", "Cliente : Cliente Um", "Período de 01/03/2026  a  31/03/2026",
                                 "Ana Souza (Sócios)", "Sub Total", "Desconto", "R$ 100,00", "Total a pagar", "R$ 900,00",
                                 "Banco 001 agência 1", "03:00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado << "\n" << t.toStdString();
    o.ingles = true;
    o.moeda = QStringLiteral("US$");
    auto en = ModeloFatura({linhaFatura(1, "1000")}, o, firma());
    const QString pdf = pdfTexto(*en, QStringLiteral("invoice.pdf"));
    for (const char* esperado : {"Invoice", "From 01/03/2026 To 31/03/2026", "Values in US$", "Meeting", "Discount", "Amount",
                                 "US$ 900,00"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(esperado))) << esperado << "\n" << pdf.toStdString();
    EXPECT_FALSE(pdf.contains("Sub Total"));
}

class ImpressaoFichasDados : public test::DbTest {};

TEST_P(ImpressaoFichasDados, TheFranchiseComesFromTheContractElseItsHistoryWithinTheDates)
{
    test::criaCadastrosFicha(db());
    db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Descricao, Limite_Ft, Master, Dt_FranquiaIni, Dt_FranquiaFim, "
              "Horas_Franquia_Periodo, HorasLancadas) VALUES ('10', 'C1', 'Contrato geral', 8, 1, :i, :f, 10.5, 690), "
              "('20', 'C2', NULL, 1, 0, NULL, NULL, 4, 30)",
              {{"i", QDate(2026, 3, 1)}, {"f", QDate(2026, 3, 31)}});
    db().exec("INSERT INTO Rirod_Hist_Franquia (Num_Contrato, Data_Ini, Data_Fim, Horas_Franquia_Periodo, Horas_Lancadas) "
              "VALUES ('10', :i, :f, 8, 500)",
              {{"i", QDate(2026, 2, 1)}, {"f", QDate(2026, 2, 28)}});
    EXPECT_TRUE(ClienteComFranquiaPeriodo(db(), "C1"));
    EXPECT_FALSE(ClienteComFranquiaPeriodo(db(), "C2"));
    struct Caso {
        const char* contrato;
        bool usarDatas;
        QDate inicio, fim;
        const char* horas; // empty: no franchise
        const char* minutos;
    };
    for (const Caso& c : {Caso{"10", false, {}, {}, "10.5", "690"}, Caso{"10", true, {2026, 3, 5}, {2026, 3, 20}, "10.5", "690"},
                          Caso{"10", true, {2026, 2, 2}, {2026, 2, 20}, "8", "500"}, Caso{"10", true, {2026, 1, 2}, {2026, 1, 20}, "", ""},
                          Caso{"20", false, {}, {}, "", ""}}) {
        const auto f = FranquiaDoContrato(db(), c.contrato, c.usarDatas, c.inicio, c.fim);
        ASSERT_EQ(f.has_value(), *c.horas != 0) << c.contrato << " " << c.inicio.toString().toStdString();
        if (!f) continue;
        EXPECT_EQ(f->horasFranquia, reais(c.horas));
        EXPECT_EQ(f->minutosUsados, reais(c.minutos));
    }
    EXPECT_EQ(ContratoDoClienteConta(db(), "C1", "K9"), "10"); // the master contract
    EXPECT_EQ(ObservacaoContrato(db(), "10"), "(Master) Contrato geral");
    EXPECT_EQ(ObservacaoContrato(db(), "20"), "Contrato não encontrado");
    EXPECT_EQ(ObservacaoContrato(db(), ContratoDoClienteConta(db(), "C3", {})), "Contrato não encontrado");
}

TEST_P(ImpressaoFichasDados, TheInvoiceReadsTheEntriesOfItsClientWithTheEnglishDescriptions)
{
    test::criaCadastrosFicha(db());
    db().exec("UPDATE Rirod_Codigo SET DescricaoIng = 'Consultation' WHERE Codigo = 'CONS'");
    db().exec("UPDATE Rirod_CliFor SET Ing = 1, Desconto = 10, OBSFatura = '<b>Pay in 30 days</b>' WHERE Codigo = 'C1'");
    db().exec("INSERT INTO Rirod_ProjetoConta (Cliente, Codigo, Descricao) VALUES ('C1', 'K1', 'Projeto X')");
    QList<int> numeros;
    for (const char* cliente : {"C1", "C1", "C2"}) {
        timesheets::FichaTempo f = test::fichaTeste("ANA", cliente, QDate(2026, 3, 2));
        numeros << InsereFicha(db(), f);
    }
    const std::vector<LinhaFatura> en = LinhasDaFatura(db(), numeros, "C1", "Numero", true);
    ASSERT_EQ(en.size(), 2u);
    EXPECT_EQ(en[0].tipoDescricao, "Consultation");
    EXPECT_EQ(en[0].advogadoNome, "Ana Souza");
    EXPECT_EQ(en[1].valorT, reais("225"));
    EXPECT_EQ(LinhasDaFatura(db(), numeros, "C1", "Advogado", false)[0].tipoDescricao, "Consulta");
    const auto c = LeClienteFatura(db(), "C1");
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->ingles);
    EXPECT_EQ(c->desconto, reais("10"));
    EXPECT_EQ(DescricaoContaCliente(db(), "C1", "K1"), std::optional<QString>("Projeto X"));
    EXPECT_FALSE(DescricaoContaCliente(db(), "C1", "K2"));
}

LAVRIX_INSTANTIATE_DB_TEST(ImpressaoFichasDados);

} // namespace
