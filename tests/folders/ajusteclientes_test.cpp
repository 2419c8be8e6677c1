// The installation's own layout of the folder screen: what each profile
// sees, the common part every profile gets, the layout laid again after
// "Limpar", the renamed tabs still found by the screen, and the objects'
// corrected value box.
#include "folders/screen/ajusteclientes.h"
#include "folders/screen/arvorepastas.h"
#include "folders/screen/tform_pastas.h"
#include "pastatest.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace lavrix::test {
namespace {

using folders::TForm_Pastas;

// Fixture that builds the folder screen under a named profile and reads back what the user would
// see, looking widgets up by object name. The reading helpers return "?" or an empty string for a
// missing page or label, so a layout that lost one fails as a plain text mismatch.
class AjusteClientesTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        // A skip or fatal failure in the base only ends the base's own SetUp, so this one has to
        // stop by itself before it touches the database.
        if (IsSkipped() || HasFatalFailure()) return;
        // The session's lawyer belongs to sector 01, the same code the Erlum rows below expect in
        // the sector search box.
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Setor, Status) VALUES ('ADV', 'Ana', '01', 'Ativo')");
        core::session().lawyerCode = QStringLiteral("ADV");
    }
    TForm_Pastas* tela(const char* perfil)
    {
        // The profile is set before the screen is constructed and started, so both steps run under
        // it.
        instalacao(perfil);
        auto* t = show(new TForm_Pastas);
        t->inicia();
        return t;
    }
    static QString legendaAba(TForm_Pastas* t, const char* abas, const char* pagina)
    {
        auto* a = t->findChild<QTabWidget*>(QString::fromLatin1(abas));
        // The page is found by object name and only then turned into an index, so the lookup works
        // whatever caption the tab carries.
        QWidget* p = a ? a->findChild<QWidget*>(QString::fromLatin1(pagina)) : nullptr;
        return p ? a->tabText(a->indexOf(p)) : QStringLiteral("?");
    }
    // The choices of the "polo" group the user sees, in their order.
    QStringList polos(TForm_Pastas* t)
    {
        QStringList r;
        // isHidden reports the button's own state and not that of its parents, so choices on a
        // page that is not on top still count.
        for (auto* b : find<QGroupBox>(t, "rgPolo")->findChildren<QAbstractButton*>())
            if (!b->isHidden()) r << b->text();
        return r;
    }
    static bool colunaVisivel(TForm_Pastas* t, const char* campo)
    {
        folders::ArvorePastas* a = t->arvore();
        // The column is addressed by its field name; a changed header text would not affect the
        // answer.
        return a->column(a->IndiceColunaArvore(QString::fromLatin1(campo))).visible;
    }
    static QString legendaRotulo(TForm_Pastas* t, const char* pai, const QStringList& legendas)
    {
        // Returns the first label under the parent whose text is exactly one of the candidates.
        // Callers pass every possible wording, so a wrong caption comes back by name in the
        // failure instead of as an empty string.
        for (auto* l : t->findChild<QWidget*>(QString::fromLatin1(pai))->findChildren<QLabel*>())
            if (legendas.contains(l->text())) return l->text();
        return {};
    }
};

TEST_P(AjusteClientesTest, CadaPerfilVeSeuLayoutSobreAParteComum)
{
    const QStringList polosPadrao{"Autor", "Réu", "Parte Interessada", "Autor/Réu"};
    // One row holds everything that may differ between profiles; what they share is checked with
    // fixed values inside the loop.
    struct Caso {
        const char* perfil;
        const char* abaObjetos;
        const char* abaProcesso;
        QStringList polos;
        bool statusNaArvore;
        const char* valorCausa;
        const char* setorBusca;
        QStringList partesObjeto;
    };
    // Merrow and Erlum replace the side choices and show the status column. Corlan and Brisco keep
    // the standard choices, but Corlan renames two tabs, the value label and the first party, and
    // adds a third party option.
    const Caso casos[] = {
        {"Merrow", "Tributos", "Processo", {"Ativo", "Passivo", "Parte Interessada", "Não Aplicável"}, true,
         "Valor da causa/projeto", "", {"Cliente", "Outra Parte"}},
        {"Erlum", "Objetos", "Processo", {"Ativo", "Passivo", "Parte Interessada", "Denunciado"}, true,
         "Valor da causa/projeto", "01", {"Cliente", "Outra Parte"}},
        {"Corlan", "Obj./Observações", "Processo DNPM", polosPadrao, false, "Valor do Contrato", "",
         {"Corlan", "Outra Parte", "Ambas as Partes"}},
        {"Brisco", "Objetos", "Processo", polosPadrao, false, "Valor da causa/projeto", "", {"Cliente", "Outra Parte"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.perfil);
        TForm_Pastas* t = tela(c.perfil);
        EXPECT_EQ(legendaAba(t, "pgcPastas", "tsObjetos"), c.abaObjetos);
        EXPECT_EQ(legendaAba(t, "pgcPastas", "tsProcesso"), c.abaProcesso);
        EXPECT_EQ(polos(t), c.polos);
        EXPECT_EQ(colunaVisivel(t, "Status"), c.statusNaArvore);
        EXPECT_EQ(legendaRotulo(t, "pnlValoresComplemento", {"Valor da causa/projeto", "Valor do Contrato"}), c.valorCausa);
        EXPECT_EQ(find<QLineEdit>(t, "edtSetor")->text(), c.setorBusca);
        QStringList partes;
        auto* parte = find<QComboBox>(t, "cbxParteObjeto");
        // The whole list is compared, so an extra, missing or reordered option fails as well as a
        // renamed one.
        for (int i = 0; i < parte->count(); ++i) partes << parte->itemText(i);
        EXPECT_EQ(partes, c.partesObjeto);
        // The common part: loans shown, the cooperating lawyer and the
        // complementary information hidden.
        EXPECT_TRUE(colunaVisivel(t, "emprestada"));
        EXPECT_TRUE(find<QWidget>(t, "dblkcbAdvCooperador")->isHidden());
        // The memo is the exception to the common part: Merrow and Erlum show it again. The
        // profile is wrapped in QString because comparing two char pointers would compare
        // addresses, not text.
        EXPECT_EQ(find<QWidget>(t, "memInfComplementares")->isHidden(), QString(c.perfil) != "Merrow" &&
                                                                            QString(c.perfil) != "Erlum");
        // The screen is destroyed before the next turn switches the profile, so two layouts never
        // exist side by side in this loop.
        delete t;
    }
}

TEST_P(AjusteClientesTest, PerdaOuGanhoNasDuasLegendasDosObjetos)
{
    // The empty profile stands for an installation without a layout of its own and keeps the
    // "perda" wording.
    for (const auto& [perfil, legenda] : {std::pair{"Corlan", "Possibilidade de ganho"}, std::pair{"", "Possibilidade de perda"}}) {
        SCOPED_TRACE(perfil);
        TForm_Pastas* t = tela(perfil);
        EXPECT_EQ(legendaRotulo(t, "pgcPesquisa", {"Possibilidade de perda", "Possibilidade de ganho"}), legenda);
        // The object fields carry the same caption with a colon, and the label match is exact, so
        // the colon is part of both the candidates and the expected text.
        EXPECT_EQ(legendaRotulo(t, "pnlCamposObjeto", {"Possibilidade de perda:", "Possibilidade de ganho:"}),
                  QString::fromUtf8(legenda) + ":");
        delete t;
    }
}

TEST_P(AjusteClientesTest, LimparAplicaOLayoutDeNovo)
{
    // Erlum suits this test because its layout sets a sector, the status column and a fourth side
    // choice, which can all be checked after the clear.
    TForm_Pastas* t = tela("Erlum");
    auto* relacionamento = find<QCheckBox>(t, "chkRelacionamento");
    EXPECT_TRUE(relacionamento->isChecked());
    // Three settings of the layout are undone by hand here, the check box, the sector and the
    // column, so that finding them restored proves the layout was laid again and not merely left
    // alone.
    relacionamento->setChecked(false);
    type(t, "edtSetor", "02");
    folders::ArvorePastas* a = t->arvore();
    a->setColumnVisible(a->IndiceColunaArvore("Status"), false);
    ASSERT_TRUE(click(t, "btnLimpar"));
    EXPECT_TRUE(relacionamento->isChecked());
    EXPECT_EQ(find<QLineEdit>(t, "edtSetor")->text(), "01");
    EXPECT_TRUE(colunaVisivel(t, "Status"));
    // value(3) gives an empty string when the list is shorter, so a lost choice fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(polos(t).value(3), "Denunciado");
}

TEST_P(AjusteClientesTest, AbaRenomeadaContinuaAchadaPelaTela)
{
    TForm_Pastas* t = tela("Merrow");
    // The tab is requested by its standard caption although Merrow displays "Tributos", as code
    // that knows nothing of the profile would do.
    t->ExibeAba("Objetos");
    auto* abas = find<QTabWidget>(t, "pgcPastas");
    EXPECT_EQ(abas->currentWidget()->objectName(), "tsObjetos");
    EXPECT_EQ(abas->tabText(abas->currentIndex()), "Tributos");
    // tabText gives what the user reads, while LegendaAba still gives the standard caption for the
    // same index.
    EXPECT_EQ(folders::LegendaAba(abas, abas->currentIndex()), "Objetos");
}

TEST_P(AjusteClientesTest, ValorCorrigidoDosObjetos)
{
    struct Caso {
        const char* perfil;
        bool usaValorCorrigido, correcaoAutomatica;
        bool caixa, botao;
        const char* legenda;
    };
    // Without a profile, the box follows the first parameter and the button also needs automatic
    // correction to be off. Merrow and Erlum show the box with the first parameter off, and Erlum
    // keeps the button even with automatic correction on.
    const Caso casos[] = {
        {"", false, false, false, false, "Valor corrigido (objetos)"},
        {"", true, false, true, true, "Valor corrigido (objetos)"},
        {"", true, true, true, false, "Valor corrigido (objetos)"},
        {"Merrow", false, true, true, false, "Valor corrigido (tributos)"},
        {"Erlum", false, true, true, true, "Valor corrigido (tributos)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.perfil) + (c.usaValorCorrigido ? " usa" : "") + (c.correcaoAutomatica ? " auto" : ""));
        // Parameters of the previous turn are removed first, and the new ones are written before
        // the screen is built.
        db().exec("DELETE FROM Rirod_Parametros");
        parametro("UsaValorCorrigidoTributos", c.usaValorCorrigido);
        parametro("CorrecaoAutomaticaObj", c.correcaoAutomatica);
        TForm_Pastas* t = tela(c.perfil);
        auto* botao = find<QPushButton>(t, "btnValorTributos");
        EXPECT_EQ(!find<QWidget>(t, "edtValorTributos")->isHidden(), c.caixa);
        EXPECT_EQ(!botao->isHidden(), c.botao);
        // The caption is checked even in the rows where the button is hidden.
        EXPECT_EQ(botao->text(), c.legenda);
        delete t;
    }
}

LAVRIX_INSTANTIATE_DB_TEST(AjusteClientesTest);

// The table's reach, without a database: profile patterns, and a row whose
// control is not on the screen.
TEST(AjusteClientesTabela, PadroesDePerfilEControlesAusentes)
{
    struct Caso {
        const char* padrao;
        const char* perfil;
        bool abrange;
    };
    // An asterisk at the end matches any continuation, including none, and a bar separates
    // alternatives. A leading exclamation mark negates the whole list, so "!Merrow|Erlum" refuses
    // Erlum too. An empty alternative matches only the empty profile, and accents count: "São" is
    // not "Sao".
    for (const Caso& c : {Caso{"*", "X", true}, Caso{"Merrow", "Merrow", true}, Caso{"Merrow", "Merrow2", false},
                          Caso{"Ulmo*", "Ulmo-RIO", true}, Caso{"Ulmo*", "Ulm", false},
                          Caso{"Gorsk|Dravik", "Dravik", true}, Caso{"!Merrow|Erlum", "Erlum", false},
                          Caso{"!Merrow|Erlum", "Corlan", true}, Caso{"Gorsk||Dravik", "", true}, Caso{"", "", true},
                          Caso{"", "X", false}, Caso{"!Ulmo*", "Ulmo", false}, Caso{"Erlum|Merrow*", "Merrow-SP", true},
                          Caso{"São*", "São Paulo", true}, Caso{"!São", "Sao", true}}) {
        EXPECT_EQ(folders::PerfilAbrange(QString::fromUtf8(c.padrao), QString::fromUtf8(c.perfil)), c.abrange)
            << c.padrao << " " << c.perfil;
        // A pattern as the program's tables write it reads the same.
        EXPECT_EQ(folders::PerfilAbrange(c.padrao, QString::fromUtf8(c.perfil)), c.abrange) << c.padrao << " " << c.perfil;
    }
    QWidget tela;
    // The label gets no object name, so only its text can identify it.
    auto* rotulo = new QLabel(QStringLiteral("Obs"), &tela);
    auto* botao = new QPushButton(QStringLiteral("B"), &tela);
    botao->setObjectName(QStringLiteral("btnB"));
    using T = folders::AjusteTipo;
    // The first row names a control that does not exist and must not stop the rows after it.
    // "=Obs" finds the label by its text. The last row belongs to another profile; if it were
    // applied, it would show the button again.
    folders::AplicaAjusteClientes(&tela, QStringLiteral("Ostrem"),
                                  {{"*", "semControle", T::Oculta},
                                   {"*", "btnB", T::Oculta},
                                   {"Ostrem", "=Obs", T::Legenda, "Objeto"},
                                   {"Merrow", "btnB", T::Mostra}});
    EXPECT_EQ(rotulo->text(), "Objeto");
    EXPECT_TRUE(botao->isHidden());
}

} // namespace
} // namespace lavrix::test
