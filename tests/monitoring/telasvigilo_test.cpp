// The monitoring windows driven through their controls: the menu's access
// and modes, the general settings, the distribution targets, the court
// list, the keyword rules and the court acronyms.
#include "vigilotest.h"

#include "core/serviceregistry.h"
#include "core/session.h"
#include "monitoring/data/configuracaopluvostore.h"
#include "monitoring/registermonitoring.h"
#include "monitoring/screens/tfrm_configura_pluvo.h"
#include "monitoring/screens/tfrm_processos_usa_pluvo.h"
#include "monitoring/screens/tfrm_vigilo_menu.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

namespace lavrix::test {
namespace {

using namespace monitoring;
using Aba = TFrm_Configura_Pluvo::Aba;

const QString kValidacao = QStringLiteral("/datasnap/rest/TServerMethods1/validausuariosenha/ana/pw");

bool abaVisivel(QWidget* janela, const char* abas, const char* aba)
{
    auto* t = janela->findChild<QTabWidget*>(QString::fromLatin1(abas));
    for (int i = 0; t && i < t->count(); ++i)
        if (t->widget(i)->objectName() == QLatin1String(aba)) return t->isTabVisible(i);
    return false;
}

// The grid's row whose first column holds the text.
int linhaDe(QTableWidget* g, const QString& texto)
{
    for (int i = 0; i < g->rowCount(); ++i)
        if (g->item(i, 0)->text() == texto) return i;
    return -1;
}

class TelasVigiloTest : public VigiloTest {
protected:
    // A configuration window in one mode, as the menu opens it (shown, not modal).
    TFrm_Configura_Pluvo* abre(Aba visivel)
    {
        auto* w = new TFrm_Configura_Pluvo;
        for (Aba a : {Aba::Configuracao, Aba::Movimentacao, Aba::Tribunal})
            if (a != visivel) w->ocultaAba(a);
        return show(w);
    }
    void escolhe(QWidget* w, const char* combo, const QString& codigo)
    {
        auto* c = find<QComboBox>(w, QString::fromLatin1(combo));
        c->setCurrentIndex(c->findData(codigo));
    }
};

TEST_P(TelasVigiloTest, TheMenuChecksAccessAndOpensEachMode)
{
    registerMonitoring();
    auto* menu = show(new TFrm_Vigilo_Menu);
    QList<TFrm_Configura_Pluvo*> abertas;
    menu->setMostraConfiguracao([&](TFrm_Configura_Pluvo* w) {
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        abertas << show(w);
    });
    EXPECT_FALSE(find<QWidget>(menu, QStringLiteral("Btn_AssociarTrib"))->isVisibleTo(menu));

    core::session().access = QStringLiteral("C1");
    EXPECT_TRUE(click(menu, QStringLiteral("Btn_ConfigurarVigilo")));
    EXPECT_TRUE(click(menu, QStringLiteral("Btn_AssociarMov")));
    EXPECT_TRUE(abertas.isEmpty());
    EXPECT_EQ(prompts.records().size(), 2);

    const struct {
        const char* botao;
        const char* acesso;
        TFrm_Configura_Pluvo::Modo modo;
    } casos[] = {
        {"Btn_ConfigurarVigilo", "P6", TFrm_Configura_Pluvo::Modo::Geral},
        {"Btn_AssociarMov", "D4", TFrm_Configura_Pluvo::Modo::Movimentacao},
    };
    for (const auto& c : casos) {
        core::session().access = QString::fromLatin1(c.acesso);
        ASSERT_TRUE(click(menu, QString::fromLatin1(c.botao)));
        ASSERT_FALSE(abertas.isEmpty()) << c.botao;
        EXPECT_EQ(abertas.back()->modo(), c.modo) << c.botao;
        EXPECT_EQ(abaVisivel(abertas.back(), "PageControl1", "Tb_Configuracao"), c.modo == TFrm_Configura_Pluvo::Modo::Geral);
        EXPECT_FALSE(abaVisivel(abertas.back(), "PageControl1", "Tb_Configura_Tribunal")) << c.botao;
    }
    // The lawsuits window opens modally (closed as soon as it shows).
    prompts.clear();
    bool processos = false;
    QTimer::singleShot(0, menu, [menu, &processos] {
        if (auto* w = menu->findChild<TFrm_Processos_Usa_Pluvo*>()) {
            processos = w->isVisible();
            w->reject();
        }
    });
    EXPECT_TRUE(click(menu, QStringLiteral("Btn_AssociarProc")));
    EXPECT_TRUE(processos);
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(TelasVigiloTest, TheGeneralSettingsAreSavedShownAndDeleted)
{
    auto* w = abre(Aba::Configuracao);
    EXPECT_FALSE(find<QWidget>(w, QStringLiteral("Btn_ExcluirConfig"))->isVisible());
    EXPECT_FALSE(abaVisivel(w, "PageControl2", "Tb_Alvo_Distribuicao"));
    EXPECT_FALSE(abaVisivel(w, "PageControl2", "Tb_Pluvo"));
    EXPECT_FALSE(abaVisivel(w, "PageControl2", "Tb_Intimacoes_Configuracao"));
    type(w, QStringLiteral("Le_email_adm"), QStringLiteral("adm@firma.com.br"));
    type(w, QStringLiteral("Le_usu_bot"), QStringLiteral("bot"));
    type(w, QStringLiteral("Le_sen_bot"), QStringLiteral("segredo1"));

    // An hour of 00:00 is refused when the edit is left, and the click that left it saves nothing.
    type(w, QStringLiteral("Msk_Hora1"), QStringLiteral("00:00"));
    click(w, QStringLiteral("Btn_SalvarConfig"));
    EXPECT_TRUE(prompts.texts().contains(QStringLiteral("Hora inválida !")));
    EXPECT_FALSE(prompts.texts().contains(QStringLiteral("Configuração salva com sucesso !")));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_PluvoConfig")), 0);
    find<QLineEdit>(w, QStringLiteral("Msk_Hora1"))->clear();
    prompts.clear();
    ASSERT_TRUE(click(w, QStringLiteral("Btn_SalvarConfig")));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Configuração salva com sucesso !"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT sen_bot FROM Rirod_PluvoConfig")).toString(), QStringLiteral("segredo1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT hora_info_1 FROM Rirod_PluvoConfig")).toString(), QStringLiteral("  :  "));

    // Shown again: no date, no password, "Excluir" offered.
    auto* outra = abre(Aba::Configuracao);
    EXPECT_TRUE(find<QLineEdit>(outra, QStringLiteral("Msk_data_filtro"))->text().isEmpty());
    EXPECT_TRUE(find<QLineEdit>(outra, QStringLiteral("Le_sen_bot"))->text().isEmpty());
    EXPECT_EQ(find<QLineEdit>(outra, QStringLiteral("Le_usu_bot"))->text(), QStringLiteral("bot"));
    EXPECT_TRUE(find<QWidget>(outra, QStringLiteral("Btn_ExcluirConfig"))->isVisible());

    // A time-out that is not a number fails the save.
    find<QLineEdit>(outra, QStringLiteral("Le_timeout_Pluvo"))->setText(QStringLiteral("dez"));
    prompts.clear();
    click(outra, QStringLiteral("Btn_SalvarConfig"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Erro ao salvar configuração.\nFavor entrar em contato com suporte Tessar"));

    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(outra, QStringLiteral("Btn_ExcluirConfig")));
    EXPECT_EQ(prompts.records()[prompts.records().size() - 2].caption, QStringLiteral("** ATENÇÃO **"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Registro excluído com sucesso !"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_PluvoConfig")), 0);
    EXPECT_FALSE(outra->isVisible());
}

TEST_P(TelasVigiloTest, DistributionTargetsAfterOneValidation)
{
    cadastrosBasicos();
    ambiente->servidor().route(QStringLiteral("GET"), kValidacao,
                               QList<HttpTestServer::Answer>{{200, "[\"false\"]"}, {200, "[\"true\"]"}});
    auto* w = abre(Aba::Configuracao);
    prompts.answerInput(QStringLiteral("ana")).answerInput(QStringLiteral("pw"));
    click(w, QStringLiteral("Btn_Configurar_Distribuicao"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Erro na autenticação servidor Tessar !"));
    EXPECT_FALSE(abaVisivel(w, "PageControl2", "Tb_Alvo_Distribuicao"));
    prompts.answerInput(QStringLiteral("ana")).answerInput(QStringLiteral("pw"));
    click(w, QStringLiteral("Btn_Configurar_Distribuicao"));
    ASSERT_TRUE(abaVisivel(w, "PageControl2", "Tb_Alvo_Distribuicao"));

    const struct {
        const char *cliente, *alvo, *aviso;
    } casos[] = {
        {"C1", "aurora", nullptr},
        {"C2", "Aurora", "Palavra alvo já está na lista."},
        {"", "lira", "Cliente inválido."},
        {"C9", "lira", "Cliente não encontrado."},
        {"C2", "lira", nullptr},
    };
    for (const auto& c : casos) {
        prompts.clear();
        type(w, QStringLiteral("Edt_Distribuicao_Cliente"), QString::fromUtf8(c.cliente));
        type(w, QStringLiteral("Le_Distribuicao_Alvo"), QString::fromUtf8(c.alvo));
        click(w, QStringLiteral("Btn_Inserir_Distribuicao_Alvo"));
        EXPECT_EQ(prompts.lastText(), c.aviso ? QString::fromUtf8(c.aviso) : QString()) << c.alvo;
    }
    // Validated once for the window's life.
    EXPECT_EQ(ambiente->servidor().requests().size(), 2);
    auto* grade = find<QTableWidget>(w, QStringLiteral("Grid_Distribuicao_Alvo"));
    ASSERT_EQ(grade->rowCount(), 2);
    EXPECT_EQ(grade->item(0, 3)->text(), QStringLiteral("AURORA"));
    EXPECT_EQ(grade->item(0, 2)->text(), QStringLiteral("Banco Aurora"));

    grade->setCurrentCell(0, 0);
    prompts.answer(ui::Answer::Yes);
    click(w, QStringLiteral("Btn_Excluir_Distribuicao_Alvo"));
    EXPECT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT excluir_integracao FROM Rirod_Vigilo_Cadastrar WHERE alvo = 'AURORA'")), 1);
}

TEST_P(TelasVigiloTest, TheCourtListFillsBothCombosOnFirstUse)
{
    ambiente->servidor().route(QStringLiteral("GET"), QStringLiteral("/datasnap/rest/TServerMethods1/GetTribunais/lista/lista/1"),
                               QList<HttpTestServer::Answer>{{500, ""}, {200, "{\"result\":[\"TJSP;TJRJ; TRT2\"]}"}});
    auto* w = abre(Aba::Configuracao);
    auto* abas = find<QTabWidget>(w, QStringLiteral("PageControl2"));
    auto* acesso = w->findChild<QWidget*>(QStringLiteral("Tb_Tribunal_Acesso"));
    const QString falhou = QStringLiteral("Não foi possível atualizar a lista de tribunais atendidos pela Tessar");
    const auto vaiParaAcesso = [&] {
        abas->setCurrentIndex(0);
        abas->setCurrentWidget(acesso);
    };
    // No account in the installation, then an HTTP error: the combos stay empty.
    vaiParaAcesso();
    EXPECT_TRUE(prompts.lastText().startsWith(falhou));
    ambiente->defineContaTribunais(QStringLiteral("lista"), QStringLiteral("lista"));
    vaiParaAcesso();
    EXPECT_EQ(prompts.lastText(), falhou);
    EXPECT_EQ(find<QComboBox>(w, QStringLiteral("Cb_Tribunal_Senha"))->count(), 0);
    vaiParaAcesso();
    for (const char* nome : {"Cb_Tribunal_Senha", "cbx_IntimacoesTribunalIntimacoes"}) {
        auto* c = find<QComboBox>(w, QString::fromLatin1(nome));
        ASSERT_EQ(c->count(), 3) << nome;
        EXPECT_EQ(c->itemText(2), QStringLiteral("TRT2"));
    }
    EXPECT_FALSE(ambiente->logVigilo().contains(QStringLiteral("lista/lista")));
}

TEST_P(TelasVigiloTest, KeywordRules)
{
    cadastrosBasicos();
    auto* w = abre(Aba::Movimentacao);
    EXPECT_FALSE(find<QWidget>(w, QStringLiteral("Btn_SalvarConfig"))->isVisible());
    auto* reservadas = find<QComboBox>(w, QStringLiteral("Cb_PalavraReservadas"));
    auto* audiencia = find<QCheckBox>(w, QStringLiteral("Chk_EAudiencia"));
    auto* inserir = find<QCheckBox>(w, QStringLiteral("Chk_InserirMovimentacao"));
    auto* checar = find<QCheckBox>(w, QStringLiteral("Chk_ChecarExistenciaAudiencia"));
    auto* decisoes = find<QComboBox>(w, QStringLiteral("Cb_Decisao"));

    // A reserved word puts a new rule in edit; the hearing options follow the tick.
    emit reservadas->activated(1);
    escolhe(w, "Cb_Movimentacao", QStringLiteral("1.02"));
    EXPECT_EQ(decisoes->count(), 3); // none, and the two linked decisions
    escolhe(w, "Cb_Movimentacao", QStringLiteral("1.01"));
    EXPECT_EQ(decisoes->count(), 4); // none, and every decision
    click(w, QStringLiteral("Chk_EAudiencia"));
    click(w, QStringLiteral("Chk_InserirMovimentacao"));
    click(w, QStringLiteral("Chk_ChecarExistenciaAudiencia"));
    EXPECT_TRUE(inserir->isChecked() && checar->isChecked());
    click(w, QStringLiteral("Chk_EAudiencia"));
    EXPECT_FALSE(inserir->isChecked() || checar->isChecked() || inserir->isEnabled() || checar->isEnabled());
    click(w, QStringLiteral("Chk_EAudiencia"));
    click(w, QStringLiteral("Chk_InserirMovimentacao"));
    ASSERT_TRUE(click(w, QStringLiteral("Btn_Gravar_Mov")));
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(conta(QStringLiteral("SELECT InserirMovimentacao + 2 * ChecarExistenciaAudiencia + 4 * EAudiencia "
                                   "FROM Rirod_PluvoConfigMov WHERE palavra_chave = '[PROX.AUDIENCIA]'")),
              5);

    const struct {
        const char *palavra, *mov, *aviso;
    } casos[] = {
        {"", "1.01", "Palavra chave inválida."},
        {"sentença", "", "Movimentação inválida."},
        {"[PROX.AUDIENCIA]", "1.02", "Palavra já está na lista."},
        {"Sentenca", "1.02", nullptr},
        {"SENTENÇA", "1.02", "Palavra já está na lista."},
    };
    for (const auto& c : casos) {
        prompts.clear();
        ASSERT_TRUE(click(w, QStringLiteral("Btn_Inserir_Mov"))) << c.palavra;
        type(w, QStringLiteral("Le_PalavraChave"), QString::fromUtf8(c.palavra));
        escolhe(w, "Cb_Movimentacao", QString::fromLatin1(c.mov));
        click(w, QStringLiteral("Btn_Gravar_Mov"));
        EXPECT_EQ(prompts.lastText(), c.aviso ? QString::fromUtf8(c.aviso) : QString()) << c.palavra;
        if (c.aviso) click(w, QStringLiteral("Btn_Cancelar_Mov"));
    }
    EXPECT_EQ(find<QTableWidget>(w, QStringLiteral("Grid_Mov"))->rowCount(), 2);

    // Unticking while editing a stored hearing rule stores the options false.
    auto* grade = find<QTableWidget>(w, QStringLiteral("Grid_Mov"));
    grade->setCurrentCell(linhaDe(grade, QStringLiteral("[PROX.AUDIENCIA]")), 0);
    click(w, QStringLiteral("Btn_Editar_Mov"));
    ASSERT_TRUE(audiencia->isChecked());
    click(w, QStringLiteral("Chk_EAudiencia"));
    click(w, QStringLiteral("Btn_Gravar_Mov"));
    EXPECT_EQ(conta(QStringLiteral("SELECT InserirMovimentacao + EAudiencia FROM Rirod_PluvoConfigMov "
                                   "WHERE palavra_chave = '[PROX.AUDIENCIA]'")),
              0);

    grade->setCurrentCell(0, 0);
    prompts.answer(ui::Answer::Yes);
    click(w, QStringLiteral("Btn_Apagar_Mov"));
    EXPECT_EQ(prompts.records().back().caption, QStringLiteral("Excluir"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_PluvoConfigMov")), 1);
}

TEST_P(TelasVigiloTest, CourtAcronyms)
{
    cadastrosBasicos();
    ambiente->instalaOrgaos();
    db().exec(QStringLiteral("INSERT INTO Rirod_PluvoConfigTrib (cod_tribunal, cod_comarca, sigla_pluvo, id_comarca, UF) "
                             "VALUES ('TJ.SP', '', 'TJSP', 0, 'SP'), ('SUMIU', '', 'XX', 0, 'SP')"));
    auto* w = abre(Aba::Tribunal);
    auto* lista = find<QTreeWidget>(w, QStringLiteral("LV_Tribunais"));
    EXPECT_EQ(lista->topLevelItemCount(), 1); // the vanished court is left out

    // The organ combo and list stay aligned past a skipped and an incomplete organ.
    auto* orgaos = find<QComboBox>(w, QStringLiteral("Cb_Lista_Siglas"));
    ASSERT_EQ(orgaos->count(), 4);
    emit orgaos->activated(3);
    EXPECT_EQ(find<QLineEdit>(w, QStringLiteral("Edt_SiglaPluvo"))->text(), QStringLiteral("STJ"));

    const struct {
        const char *sigla, *tribunal, *uf;
        int cidade;
        const char* aviso;
    } casos[] = {
        {" ", "TRT.2", "RJ", -1, "Sigla inválida."},
        {"trt", "", "RJ", -1, "Tribunal inválido."},
        {"trt", "TRT.2", "", -1, "Comarca\\UF inválida."},
        {"trt", "TRT.2", "RJ", -1, nullptr},
        {"TJC", "TJ.SP", "", 0, nullptr},
    };
    for (const auto& c : casos) {
        prompts.clear();
        type(w, QStringLiteral("Edt_SiglaPluvo"), QString::fromLatin1(c.sigla));
        escolhe(w, "Cb_Tribunal_Local", QString::fromLatin1(c.tribunal));
        find<QComboBox>(w, QStringLiteral("Cb_UF"))->setCurrentText(QString::fromLatin1(c.uf));
        find<QComboBox>(w, QStringLiteral("Cb_Comarca"))->setCurrentIndex(c.cidade);
        click(w, QStringLiteral("Btn_Inserir_Config_Tribunal"));
        EXPECT_EQ(prompts.lastText(), c.aviso ? QString::fromUtf8(c.aviso) : QString()) << c.sigla;
    }
    ASSERT_EQ(lista->topLevelItemCount(), 3);

    prompts.clear();
    ASSERT_TRUE(click(w, QStringLiteral("Btn_SalvarConfig")));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Configuração salva com sucesso !"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_PluvoConfigTrib")), 3);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_PluvoConfigTrib WHERE sigla_pluvo = 'TRT' AND cod_comarca = '' "
                                   "AND id_comarca = 0 AND UF = 'RJ'")),
              1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_PluvoConfigTrib t JOIN Rirod_Capitais c ON c.Id = t.id_comarca "
                                   "WHERE t.cod_comarca = 'Campinas' AND t.UF = 'SP'")),
              1);

    // A failed save keeps the unsaved mark: closing still asks.
    lista->setCurrentItem(lista->topLevelItem(0));
    prompts.answer(ui::Answer::Yes);
    find<QAction>(w, QStringLiteral("Excluir2"))->trigger();
    db().exec(QStringLiteral("ALTER TABLE Rirod_PluvoConfigTrib DROP COLUMN UF"));
    prompts.clear();
    click(w, QStringLiteral("Btn_SalvarConfig"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Erro ao salvar configuração.\nFavor entrar em contato com suporte Tessar"));
    prompts.answer(ui::Answer::No);
    w->reject();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("As alterações não foram salvas, deseja realmente fechar a tela ?"));
    EXPECT_TRUE(w->isVisible());
    prompts.answer(ui::Answer::Yes);
    w->reject();
    EXPECT_FALSE(w->isVisible());
}

// The organ list fixture is a well-formed file for an independent reader too.
TEST(OrgaosVigilo, TheFixtureIsWellFormed)
{
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral(LAVRIX_TESTS_DIR "/monitoring/data/orgaos.xml")});
    ASSERT_TRUE(xmllint.waitForFinished(30000));
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(TelasVigiloTest);

} // namespace
} // namespace lavrix::test
