// The court-login tabs of the monitoring configuration window driven through
// their controls: the robot's logins, the intimations logins with their
// validation and removal, and the weekly capture hours.
#include "vigilotest.h"

#include "core/routines/crypt.h"
#include "core/routines/installation.h"
#include "monitoring/data/loginstribunal.h"
#include "monitoring/screens/tfrm_configura_pluvo.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTableWidget>

namespace lavrix::test {
namespace {

using namespace monitoring;
using Aba = TFrm_Configura_Pluvo::Aba;

class TelasLoginsTest : public VigiloTest {
protected:
    // The general settings window on one of its tabs (the intimations tabs revealed), its court combos filled.
    TFrm_Configura_Pluvo* abreNa(const char* aba)
    {
        auto* w = new TFrm_Configura_Pluvo;
        w->ocultaAba(Aba::Movimentacao);
        w->ocultaAba(Aba::Tribunal);
        show(w);
        for (const char* c : {"Cb_Tribunal_Senha", "cbx_IntimacoesTribunalIntimacoes"})
            find<QComboBox>(w, QString::fromLatin1(c))->addItems({QStringLiteral("TJSP"), QStringLiteral("TJRJ")});
        auto* abas = find<QTabWidget>(w, QStringLiteral("PageControl2"));
        for (int i = 0; i < abas->count(); ++i) abas->setTabVisible(i, true);
        abas->setCurrentWidget(w->findChild<QWidget*>(QString::fromLatin1(aba)));
        return w;
    }
    void escolhe(QWidget* w, const char* combo, const QString& texto)
    {
        auto* c = find<QComboBox>(w, QString::fromLatin1(combo));
        c->setCurrentIndex(c->findText(texto));
    }
    void seleciona(QWidget* w, const char* grade, int linha) { find<QTableWidget>(w, QString::fromLatin1(grade))->setCurrentCell(linha, 1); }
    int linhas(QWidget* w, const char* grade) { return find<QTableWidget>(w, QString::fromLatin1(grade))->rowCount(); }
};

TEST_P(TelasLoginsTest, RobotLogins)
{
    auto* w = abreNa("Tb_Tribunal_Acesso");
    auto* painel = find<QWidget>(w, QStringLiteral("Pnl_Tribunal_Senha"));
    EXPECT_FALSE(painel->isVisible());
    ASSERT_TRUE(click(w, QStringLiteral("SB_Add_Usuario")));
    EXPECT_TRUE(painel->isVisible());
    ASSERT_TRUE(click(w, QStringLiteral("Btn_Gravar_Tribunal_Senha")));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Favor selecionar o tribunal !"));
    escolhe(w, "Cb_Tribunal_Senha", QStringLiteral("TJSP"));
    type(w, QStringLiteral("Edt_Usuario_Tribunal"), QStringLiteral("robo.sp"));
    type(w, QStringLiteral("Edt_Senha_Tribunal"), QStringLiteral("Senha!1"));
    ASSERT_TRUE(click(w, QStringLiteral("Btn_Gravar_Tribunal_Senha")));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Registro salvo com sucesso !"));
    EXPECT_FALSE(painel->isVisible());
    auto* lista = find<QTableWidget>(w, QStringLiteral("Lst_Tribunal_Usuario"));
    ASSERT_EQ(lista->rowCount(), 1);
    EXPECT_EQ(lista->item(0, 3)->text(), QStringLiteral("********"));

    // A court missing from the court list: editing shows nothing.
    db().exec(QStringLiteral("INSERT INTO Rirod_Tribunal_Senha (tribunal, usuario, senha) VALUES ('TRT9', 'x', :s)"),
              {{QStringLiteral("s"), core::CryptAvancada(QStringLiteral("C"), QStringLiteral("y"))}});
    w->CarregaConfig();
    ASSERT_EQ(lista->rowCount(), 2);
    seleciona(w, "Lst_Tribunal_Usuario", 1);
    ASSERT_TRUE(click(w, QStringLiteral("SB_Editar_Usuario")));
    EXPECT_FALSE(painel->isVisible());
    seleciona(w, "Lst_Tribunal_Usuario", 0);
    ASSERT_TRUE(click(w, QStringLiteral("SB_Editar_Usuario")));
    EXPECT_EQ(find<QLineEdit>(w, QStringLiteral("Edt_Senha_Tribunal"))->text(), QStringLiteral("Senha!1"));
    ASSERT_TRUE(click(w, QStringLiteral("Btn_Cancelar_Tribunal_Senha")));

    prompts.answer(ui::Answer::Yes);
    seleciona(w, "Lst_Tribunal_Usuario", 1);
    ASSERT_TRUE(click(w, QStringLiteral("SB_Excluir_Usuario")));
    EXPECT_EQ(prompts.records().back().caption, QStringLiteral("** ATENÇÃO **"));
    EXPECT_EQ(lista->rowCount(), 1);
    EXPECT_EQ(lista->item(0, 1)->text(), QStringLiteral("TJSP"));
}

TEST_P(TelasLoginsTest, IntimationsLoginsAndTheirHours)
{
    auto* w = abreNa("Tb_Intimacoes_Configuracao");
    EXPECT_FALSE(isEnabled(w, QStringLiteral("Pnl_Intimacoes")));
    ASSERT_TRUE(click(w, QStringLiteral("btnIncluirUsuarioIntimacao")));
    escolhe(w, "cbx_IntimacoesTribunalIntimacoes", QStringLiteral("TJRJ"));
    type(w, QStringLiteral("Edt_IntimacoesUsuario"), QStringLiteral("adv.rj"));
    type(w, QStringLiteral("Edt_IntimacoesSenha"), QStringLiteral("Rj#2024"));
    ASSERT_TRUE(click(w, QStringLiteral("Btn_IntimacoesSalvar")));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("O campo Modalidade não está preenchido."));
    escolhe(w, "cbx_IntimacoesModalidade", QStringLiteral("Sem ciência"));
    ASSERT_TRUE(click(w, QStringLiteral("Btn_IntimacoesSalvar")));
    ASSERT_EQ(linhas(w, "Grid_Intimacoes"), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT Modalidade FROM Rirod_Tribunal_Senha WHERE TipoConfiguracao = 2")), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TribunalSenha' AND Operacao = 'Gravar'")), 1);
    const qlonglong id = ListaLoginsIntimacao(db()).value(0).id;

    // Without hours, "Excluir usuário" leaves the login alone; without a host the validation stops.
    prompts.clear();
    ASSERT_TRUE(click(w, QStringLiteral("btnExcluirUsuarioIntimacao")));
    EXPECT_TRUE(prompts.records().isEmpty());
    ASSERT_TRUE(click(w, QStringLiteral("btnValidaUsuarioSenhaIntimacao")));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Gentileza configurar o host de conexão com o webservice de Intimações"));
    EXPECT_TRUE(isEnabled(w, QStringLiteral("btnValidaUsuarioSenhaIntimacao")));

    // The schedule: Monday 08:00 twice refused; the day stays while editing.
    auto* abas = find<QTabWidget>(w, QStringLiteral("PageControl2"));
    abas->setCurrentWidget(w->findChild<QWidget*>(QStringLiteral("Tb_Intimacoes_Agenda")));
    EXPECT_EQ(find<QLineEdit>(w, QStringLiteral("Edt_AgendaUsuario"))->text(), QStringLiteral("adv.rj"));
    for (int vez = 0; vez < 2; ++vez) {
        ASSERT_TRUE(click(w, QStringLiteral("btnAgendaIncluir")));
        escolhe(w, "cbx_AgendaDiaSemana", QStringLiteral("Segunda"));
        escolhe(w, "cbx_AgendaHora", QStringLiteral("08"));
        ASSERT_TRUE(click(w, QStringLiteral("btnAgendaSalvar")));
    }
    EXPECT_EQ(prompts.records().back().caption, QStringLiteral("Atenção!!!"));
    EXPECT_TRUE(prompts.lastText().endsWith(QStringLiteral("Dia          : Segunda-Feira\nHora execução: 08:00")));
    ASSERT_TRUE(click(w, QStringLiteral("btnAgendaCancelar")));
    ASSERT_EQ(linhas(w, "Grid_Agenda"), 1);
    EXPECT_EQ(find<QTableWidget>(w, QStringLiteral("Grid_Agenda"))->item(0, 0)->text(), QStringLiteral("08:00"));
    ASSERT_TRUE(click(w, QStringLiteral("btnAgendaEditar")));
    EXPECT_FALSE(isEnabled(w, QStringLiteral("cbx_AgendaDiaSemana")));
    escolhe(w, "cbx_AgendaHora", QStringLiteral("09"));
    ASSERT_TRUE(click(w, QStringLiteral("btnAgendaSalvar")));
    EXPECT_EQ(find<QTableWidget>(w, QStringLiteral("Grid_Agenda"))->item(0, 0)->text(), QStringLiteral("09:00"));
    EXPECT_EQ(ContaHorasAgenda(db(), id), 1);

    // With hours, "Excluir usuário" asks twice and goes to the service.
    abas->setCurrentWidget(w->findChild<QWidget*>(QStringLiteral("Tb_Intimacoes_Configuracao")));
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::No);
    ASSERT_TRUE(click(w, QStringLiteral("btnExcluirUsuarioIntimacao")));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Deseja realmente excluir o Login: \"adv.rj\" do Tribunal: \"TJRJ\"?"));
    EXPECT_EQ(ContaHorasAgenda(db(), id), 1);
}

LAVRIX_INSTANTIATE_DB_TEST(TelasLoginsTest);

} // namespace
} // namespace lavrix::test
