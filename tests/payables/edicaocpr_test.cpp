// The editing decisions of the payables/receivables screen: the panel by
// state, status and profile, the copy of the last records, the refusals of
// a record tied to a slip, the programmed date after the due date and the
// access pair.
#include "payables/rules/edicaocpr.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::payables;
using db::DataSetState;

namespace {

TEST(EdicaoCPR, PanelByStateStatusAndProfile)
{
    struct Caso {
        const char* nome;
        DataSetState estado;
        int status;
        const char* perfil;
        bool receber;
        bool acessoEditar;
        // expected
        bool gravar, inserir, apagar, grade, liberacao, baixa, dados, obs, insereObs, duplicar, valorBrutoFixo, baixaHabilitada;
    };
    const Caso casos[] = {
        {"browsing an open payable", DataSetState::Browse, 0, "", false, true,
         false, true, true, true, true, true, true, true, false, true, false, true},
        {"browsing a released payable", DataSetState::Browse, 2, "", false, true,
         false, true, true, true, true, true, false, false, true, true, false, true},
        {"browsing a released payable without D4M4", DataSetState::Browse, 2, "", false, false,
         false, true, true, true, true, true, false, false, true, true, false, false},
        {"a released receivable keeps its memo writable", DataSetState::Browse, 2, "", true, true,
         false, true, true, true, true, true, false, true, true, true, false, true},
        {"Yelvar edits status 2", DataSetState::Browse, 2, "Yelvar", false, true,
         false, true, true, true, true, true, true, false, true, true, false, true},
        {"editing", DataSetState::Edit, 0, "", false, true,
         true, false, false, false, true, true, true, true, false, false, false, false},
        {"inserting under Merrow", DataSetState::Insert, 0, "Merrow", false, true,
         true, false, false, false, false, false, true, true, false, false, true, false},
        {"inserting under Zeph", DataSetState::Insert, 0, "Zeph", false, true,
         true, false, false, false, false, false, true, true, false, false, true, false},
        {"editing under Merrow", DataSetState::Edit, 0, "Merrow", false, true,
         true, false, false, false, true, true, true, true, false, false, false, false},
    };
    for (const Caso& c : casos) {
        EntradaPainelCPR e;
        e.estado = c.estado;
        e.comRegistros = true;
        e.status = c.status;
        e.receber = c.receber;
        e.valorAtual = Currency(100);
        e.acessoEditar = c.acessoEditar;
        e.perfil = PerfilEdicao(QString::fromLatin1(c.perfil));
        const PainelCPR p = EstadoPainelCPR(e);
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(p.gravar, c.gravar);
        EXPECT_EQ(p.cancela, c.gravar);
        EXPECT_EQ(p.inserir, c.inserir);
        EXPECT_EQ(p.apagar, c.apagar);
        EXPECT_EQ(p.grade, c.grade);
        EXPECT_EQ(p.rateios, c.grade);
        EXPECT_EQ(p.ged, c.estado == DataSetState::Browse);
        EXPECT_EQ(p.liberacaoVisivel, c.liberacao);
        EXPECT_EQ(p.baixaVisivel, c.baixa);
        EXPECT_EQ(p.dadosHabilitados, c.dados);
        EXPECT_EQ(p.obsEditavel, c.obs);
        EXPECT_EQ(p.insereObs, c.insereObs);
        EXPECT_EQ(p.duplicar, c.duplicar);
        EXPECT_EQ(p.valorBrutoSomenteLeitura, c.valorBrutoFixo);
        EXPECT_EQ(p.baixaHabilitada, c.baixaHabilitada);
        EXPECT_EQ(p.descricoesVisiveis, c.estado != DataSetState::Insert);
    }
}

TEST(EdicaoCPR, RetentionsControlAndDuplicateFollowTheirConditions)
{
    EntradaPainelCPR e;
    e.estado = DataSetState::Edit;
    e.comRegistros = true;
    e.liberaRetencao = true;
    EXPECT_FALSE(EstadoPainelCPR(e).retencao); // without "M6R6"
    e.acessoLiberaRetencao = true;
    EXPECT_TRUE(EstadoPainelCPR(e).retencao);
    e.liberaRetencao = false;
    EXPECT_FALSE(EstadoPainelCPR(e).retencao);
    e.estado = DataSetState::Browse;
    EXPECT_TRUE(EstadoPainelCPR(e).retencao);
    EXPECT_FALSE(EstadoPainelCPR(e).controleVisivel);
    e.acessoControle = true;
    EXPECT_TRUE(EstadoPainelCPR(e).controleVisivel);
    // Nothing left to pay: no copies; no rows: no "A&lterar valor".
    e.valorAtual = Currency();
    EXPECT_FALSE(EstadoPainelCPR(e).duplicar);
    EXPECT_TRUE(EstadoPainelCPR(e).alterarValor);
    e.comRegistros = false;
    EXPECT_FALSE(EstadoPainelCPR(e).alterarValor);
}

TEST(EdicaoCPR, ANewRecordCopiesTheLastOneByKindAndProfile)
{
    const UltimoInseridoCPR pagar{"P", "DESP", "S1", "obs", QDate(2026, 3, 10).startOfDay(), {}, {}};
    UltimoInseridoCPR receber = pagar;
    receber.tipo = "R";
    UltimoInseridoCPR semSetor = pagar;
    semSetor.centro.clear();
    UltimoInseridoCPR semVencimento = pagar;
    semVencimento.dtVencim = {};
    const PerfilEdicaoCPR comum, velden = PerfilEdicao("Velden");
    EXPECT_FALSE(CopiaUltimoRegistro(std::nullopt, comum, true));
    EXPECT_TRUE(CopiaUltimoRegistro(pagar, comum, false));
    EXPECT_FALSE(CopiaUltimoRegistro(receber, comum, false));
    EXPECT_TRUE(CopiaUltimoRegistro(receber, comum, true));
    EXPECT_TRUE(CopiaUltimoRegistro(receber, velden, false));
    EXPECT_FALSE(CopiaUltimoRegistro(semSetor, comum, true));
    EXPECT_FALSE(CopiaUltimoRegistro(semVencimento, comum, true));
}

TEST(EdicaoCPR, ARecordWithASlipKeepsValueTypeClientAndNumber)
{
    RegistroCPR lido;
    lido.valor = Currency(100);
    lido.tipodoc = "FAT";
    lido.cliente = "C1";
    lido.numdoc = "10";
    const QString fim = QString::fromUtf8("\rCPR vínculada a um boleto !\rSerá necessário cancelar o boleto primeiro !");
    struct Caso {
        std::function<void(RegistroCPR&)> muda;
        QString esperado;
    };
    const Caso casos[] = {
        {[](RegistroCPR& r) { r.valor = Currency(90); }, QString::fromUtf8("Não é possível alterar o valor da CPR.") + fim},
        {[](RegistroCPR& r) { r.tipodoc = "DOC"; }, QString::fromUtf8("Não é possível alterar o tipo da CPR. ") + fim},
        {[](RegistroCPR& r) { r.cliente = "C2"; }, QString::fromUtf8("Não é possível alterar o cliente da CPR.") + fim},
        {[](RegistroCPR& r) { r.numdoc = "11"; }, QString::fromUtf8("Não é possível alterar o número da CPR.") + fim},
        {[](RegistroCPR& r) { r.obs = "outra"; }, QString()},
    };
    for (const Caso& c : casos) {
        RegistroCPR atual = lido;
        c.muda(atual);
        EXPECT_EQ(RecusaCPRComBoleto(7, lido, atual), c.esperado);
        EXPECT_EQ(RecusaCPRComBoleto(0, lido, atual), QString());
    }
}

TEST(EdicaoCPR, TheProgrammedDateFollowsTheDueDate)
{
    // Saturdays and Sundays are not working days, nor 6 April 2026.
    const auto util = [](const QDate& d) { return d.dayOfWeek() < 6 && d != QDate(2026, 4, 6); };
    const QDate sabado(2026, 4, 4), quarta(2026, 4, 8);
    struct Caso {
        const char* nome;
        QDate programacao;
        bool inserindo;
        ProgramacaoCPR p;
        QDate esperada;
    };
    const Caso casos[] = {
        {"a new record takes the due date, moved to a working day", quarta, true, {}, QDate(2026, 4, 7)},
        {"an edited record keeps its programmed date", quarta, false, {}, quarta},
        {"an edited record without one takes the due date", {}, false, {}, QDate(2026, 4, 7)},
        {"the offset of new records", {}, true, {true, 5, false, 0}, QDate(2026, 4, 9)},
        {"a negative offset is not applied", {}, true, {true, -1, false, 0}, QDate(2026, 4, 7)},
        {"the offset of edited records", quarta, false, {true, 5, true, 1}, QDate(2026, 4, 7)},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DataProgramacaoCPR(sabado, c.programacao, c.inserindo, c.p, util), c.esperada) << c.nome;
}

TEST(EdicaoCPR, TheProfilesProgrammedDateOfAReceivableFollowsTheDueDatesWeekday)
{
    // 6 April 2026, a Monday, is a holiday.
    const auto util = [](const QDate& d) { return d.dayOfWeek() < 6 && d != QDate(2026, 4, 6); };
    const QDate sexta(2026, 4, 3), sabado(2026, 4, 4), domingo(2026, 4, 5), terca(2026, 4, 7), quinta(2026, 4, 9);
    struct Caso {
        const char* nome;
        const char* tipo;
        QDate vencimento, programacao, esperada;
    };
    const Caso casos[] = {
        {"Friday: the Monday, a holiday, so the Tuesday", "R", sexta, sexta, QDate(2026, 4, 7)},
        {"Saturday: three days on", "R", sabado, {}, QDate(2026, 4, 7)},
        {"Sunday: two days on", "R", domingo, {}, QDate(2026, 4, 7)},
        {"Tuesday to Thursday: the next day", "R", terca, terca, QDate(2026, 4, 8)},
        {"Thursday to the Friday", "R", quinta, QDate(2026, 4, 20), QDate(2026, 4, 10)},
        {"a payable keeps its date, on a working day", "P", terca, sabado, QDate(2026, 4, 7)},
        {"a payable's working date stays", "P", sexta, quinta, quinta},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ProgramacaoDorsalCPR(c.tipo, c.vencimento, c.programacao, util), c.esperada) << c.nome;
}

TEST(EdicaoCPR, TheOwnNumberButtonBelongsToTheProfilesThatNumberTheirSlips)
{
    for (const char* perfil : {"Ulmo-BH", "Ulmo-RJ", "Norvik"}) EXPECT_TRUE(PerfilEdicao(perfil).botaoNossoNumero) << perfil;
    for (const char* perfil : {"", "Tessar", "Dravik", "XUlmo"}) EXPECT_FALSE(PerfilEdicao(perfil).botaoNossoNumero) << perfil;
}

TEST(EdicaoCPR, AccessByKindLabelAndStatusLine)
{
    QStringList pedidos;
    const auto acesso = [&](const char* c) {
        pedidos << QString::fromLatin1(c);
        return true;
    };
    EXPECT_FALSE(TemAcessoCPR("R", " ", "D4R4", "D4M4", acesso));
    EXPECT_TRUE(pedidos.isEmpty());
    EXPECT_TRUE(TemAcessoCPR("R", "HON", "D4R4", "D4M4", acesso));
    EXPECT_TRUE(TemAcessoCPR("P", "DESP", "D4R4", "D4M4", acesso));
    EXPECT_TRUE(TemAcessoCPR("", "DESP", "D4R4", "D4M4", acesso));
    EXPECT_EQ(pedidos, (QStringList{"D4R4", "D4M4", "D4M4"}));
    EXPECT_EQ(RotuloClienteCPR("TRANSF", "P"), "Banco de Destino");
    EXPECT_EQ(RotuloClienteCPR("HON", "R"), "Cliente");
    EXPECT_EQ(RotuloClienteCPR("DESP", "P"), "Fornecedor");
    EXPECT_EQ(LinhaStatusManualCPR("Cancelado", QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7)), "U1"),
              "\r- Alterado o status para: Cancelado  em: 01/03/2026 09:05:07 por: U1");
}

} // namespace
