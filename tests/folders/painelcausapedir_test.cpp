// The cause-of-action panel of the objects tab: what each picker offers for
// the folder's sector, the chosen cause and the user's profile rules, and the
// linked-objects dialog feeding the selection list; on both engines.
#include "pastatest.h"

#include "contextofalso.h"
#include "folders/objects/abaobjetos.h"
#include "folders/objects/painelcausapedir.h"
#include "folders/objects/tform_objetos_vinculados_causapedir.h"
#include "ui_common/listarestrita.h"

#include <QApplication>
#include <QListWidget>
#include <QTimer>

namespace lavrix::test {
namespace {

class RegrasObjetos : public core::RegrasPerfil {
public:
    QHash<QString, QStringList> valores;
    bool PermitePerfilRegra(const QString&, const QString&) override { return true; }
    std::optional<QStringList> ValoresPerfilRegra(const QString& chave, bool) override
    {
        if (valores.contains(chave)) return valores.value(chave);
        return std::nullopt;
    }
};

class PainelCausaPedirTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        if (!db().columnExists("Rirod_Objetos", "O_Setor"))
            db().exec("ALTER TABLE Rirod_Objetos ADD O_Setor VARCHAR(20)");
        // Causes: 1 linked to sector 01, 2 to no sector, 3 inactive without
        // sector, 4 linked to sector 01 too; a group code.
        db().exec("INSERT INTO Rirod_Causa_Pedir (Cod_Causa_Pedir, Descricao, Status) VALUES "
                  "('C1', 'Horas extras', 1), ('C2', 'Dano moral', 1), ('C3', 'Antiga', 0), "
                  "('C4', 'Adicional', 1), ('C.', 'Grupo', 1)");
        ids.clear();
        reais.clear();
        db::Query q = db().select("SELECT Cod_Causa_Pedir, Id_Causa_Pedir FROM Rirod_Causa_Pedir");
        while (q.next()) ids[q.value(0).toString()] = q.value(1).toString();
        db().exec("INSERT INTO Rirod_CausaPedir_Setor_Assoc (Id_Causa_Pedir, Cod_Setor) VALUES (:a, '01'), (:b, '01')",
                  {{"a", ids["C1"].toInt()}, {"b", ids["C4"].toInt()}});
        db().exec("INSERT INTO Rirod_Causa_Real (Cod_Causa_Real, Descricao, Status) VALUES "
                  "('R1', 'Jornada', 1), ('R2', 'Assédio', 1), ('R3', 'Velha', 0)");
        q = db().select("SELECT Cod_Causa_Real, Id_Causa_Real FROM Rirod_Causa_Real");
        while (q.next()) reais[q.value(0).toString()] = q.value(1).toString();
        db().exec("INSERT INTO Rirod_CausaPedir_CausaReal_Assoc (Id_Causa_Pedir, Id_Causa_Real) VALUES (:c, :r)",
                  {{"c", ids["C1"].toInt()}, {"r", reais["R1"].toInt()}});
        db().exec("INSERT INTO Rirod_Objetos (Codigo, Descricao, Status, O_Setor) VALUES "
                  "('O1', 'Setor exato', 1, '1.2.3'), ('O2', 'Grupo pai', 1, '1.2.'), ('O3', 'Grupo avô', 1, '1.'), "
                  "('O4', 'Sem setor', 1, NULL), ('O5', 'Setor vazio', 1, ''), ('O6', 'Outro ramo', 1, '1.3.'), "
                  "('O7', 'Inativo', 0, '1.2.3'), ('O8', 'Outro setor', 1, '2.'), ('O.', 'Grupo', 1, NULL)");
        db().exec("INSERT INTO Rirod_CausaPedir_Objeto_Assoc (Id_Causa_Pedir, Cod_Objeto) VALUES "
                  "(:c, 'O4'), (:c, 'O2'), (:c, 'O8')",
                  {{"c", ids["C1"].toInt()}});
        db().exec("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, Objeto) VALUES ('00042-000001', NULL)");
        objetos.setDatabase(db());
        objetos.setSql("SELECT * FROM Rirod_ObjetosMov WHERE Codigo_Comp = '00042-000001'");
        objetos.setUpdateTable("Rirod_ObjetosMov", {"Id_ObjetoMov"});
        objetos.open();
        painel = show(new folders::PainelCausaPedir(db()));
        painel->vincula(&objetos);
        parametro("HabilitaNovoModuloOBjetos", true);
        painel->abreListas();
    }
    void TearDown() override
    {
        objetos.close();
        PastaTest::TearDown();
    }
    QStringList cods(const QStringList& chaves, const QHash<QString, QString>& mapa)
    {
        QStringList r;
        for (const QString& c : chaves) r << mapa.key(c, c);
        r.sort();
        return r;
    }
    QStringList cods(const QStringList& chaves)
    {
        QStringList r;
        for (const QString& c : chaves) r << ids.key(c, c);
        r.sort();
        return r;
    }
    void causa(const char* codigo)
    {
        if (!objetos.isEditing()) objetos.edit();
        objetos.setValue("Id_Causa_Pedir", ids[codigo].toInt());
    }

    QHash<QString, QString> ids, reais;
    db::RecordSet objetos;
    folders::PainelCausaPedir* painel = nullptr;
};

TEST_P(PainelCausaPedirTest, CausesOfActionFollowTheSectorAndTheProfileRule)
{
    struct Caso {
        const char* setor;
        QStringList esperadas;
    } casos[] = {
        {"01", {"C1", "C4"}},       // the sector's own links
        {"02", {"C2"}},             // a sector without links: active causes without a sector
        {"", {"C1", "C2", "C3", "C4"}}, // no sector: every cause
    };
    for (const Caso& c : casos) {
        painel->definePasta("00042-000001", c.setor);
        EXPECT_EQ(cods(painel->causasOferecidas()), c.esperadas) << c.setor;
    }
    auto regras = std::make_shared<RegrasObjetos>();
    regras->valores["causa_pedir"] = QStringList{ids["C4"]};
    core::installService<core::RegrasPerfil>(regras);
    painel->definePasta("00042-000001", "01");
    EXPECT_EQ(cods(painel->causasOferecidas()), QStringList{"C4"});
    // The picker offers the same while dropped down.
    auto* lista = find<ui_common::ListaRestrita>(painel, "DBL_CausaPedir");
    EXPECT_EQ(lista->textosOferecidos(), QStringList{"Adicional"});
}

TEST_P(PainelCausaPedirTest, RealCausesOfTheChosenCause)
{
    painel->definePasta("00042-000001", "01");
    // A cause with links offers only its real causes.
    causa("C1");
    EXPECT_EQ(cods(painel->causasReaisOferecidas(), reais), QStringList{"R1"});
    // Without links: every active real cause (the folder has a sector).
    causa("C2");
    EXPECT_EQ(cods(painel->causasReaisOferecidas(), reais), (QStringList{"R1", "R2"}));
    // Clearing the cause empties the field.
    painel->Spb_Limpa_CausaPedirClick();
    EXPECT_TRUE(objetos.value("Id_Causa_Pedir").isNull());
}

TEST_P(PainelCausaPedirTest, AnEditedObjectLosesTheRealCauseAndObjectOfItsFormerCause)
{
    db().exec("UPDATE Rirod_ObjetosMov SET Id_Causa_Pedir = :c, Id_Causa_Real = :r, Objeto = 'O2'",
              {{"c", ids["C1"].toInt()}, {"r", reais["R1"].toInt()}});
    objetos.refresh();
    auto* lista = find<ui_common::ListaRestrita>(painel, "DBL_CausaPedir");
    objetos.edit();
    const int c2 = lista->findData(ids["C2"]);
    ASSERT_GE(c2, 0);
    lista->setCurrentIndex(c2);
    emit lista->activated(c2);
    EXPECT_EQ(objetos.value("Id_Causa_Pedir").toString(), ids["C2"]);
    EXPECT_TRUE(objetos.value("Id_Causa_Real").isNull());
    EXPECT_TRUE(objetos.value("Objeto").isNull());
}

TEST_P(PainelCausaPedirTest, ObjectsOfTheSectorGroupsAndOfTheCause)
{
    struct Caso {
        const char* setor;
        const char* causa;
        QStringList esperados;
    } casos[] = {
        {"1.2.3", nullptr, {"O1", "O2", "O3", "O4", "O5"}},
        {"", nullptr, {"O1", "O2", "O3", "O4", "O5", "O6", "O8"}},
        // The cause's objects, still narrowed by the sector.
        {"1.2.3", "C1", {"O2", "O4"}},
        // A cause without objects leaves the sector's list.
        {"1.2.3", "C2", {"O1", "O2", "O3", "O4", "O5"}},
    };
    for (const Caso& c : casos) {
        painel->definePasta("00042-000001", c.setor);
        if (c.causa) causa(c.causa);
        EXPECT_EQ(cods(painel->objetosOferecidos()), c.esperados) << c.setor << (c.causa ? c.causa : "");
    }
    auto regras = std::make_shared<RegrasObjetos>();
    regras->valores["objeto"] = QStringList{"O4", "O6"};
    core::installService<core::RegrasPerfil>(regras);
    painel->definePasta("00042-000001", "");
    objetos.cancel();
    EXPECT_EQ(cods(painel->objetosOferecidos()), (QStringList{"O4", "O6"}));
    // Without the cause panel the cause does not narrow the objects.
    painel->defineModuloCausas(false);
    EXPECT_FALSE(find<QWidget>(painel, "DBL_CausaPedir")->isVisible());
    EXPECT_FALSE(find<QWidget>(painel, "Btn_Lista_Objeto")->isVisible());
}

TEST_P(PainelCausaPedirTest, LinkedObjectsDialogFillsTheSelectionList)
{
    painel->definePasta("00042-000001", "");
    // No cause: the warning, no dialog.
    painel->Btn_Lista_ObjetoClick();
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().at(0).text, "Selecione a causa de Pedir antes de selecionar os objetos!");
    causa("C1");
    const auto responde = [this](std::function<void(QDialog*)> acao) {
        QTimer::singleShot(0, painel, [acao] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<folders::TForm_Objetos_Vinculados_CausaPedir*>(w)) acao(d);
        });
        painel->Btn_Lista_ObjetoClick();
    };
    // Ticked in description order ("Grupo pai", "Outro setor", "Sem setor"), the middle one left out.
    responde([this](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Objetos vinculados à Causa de Pedir");
        auto* lista = find<QListWidget>(d, "chkObjetos");
        ASSERT_EQ(lista->count(), 3);
        EXPECT_EQ(lista->item(0)->text(), "O2 - Grupo pai");
        click(d, "btnMarcarTodos");
        lista->item(1)->setCheckState(Qt::Unchecked);
        click(d, "btnOk");
    });
    EXPECT_EQ(painel->selecaoObjetos(), (QStringList{"O2", "O4"}));
    EXPECT_FALSE(find<QWidget>(painel, "DBLookupComboBox20")->isEnabled());
    // Inverted then cancelled: the list keeps its content.
    responde([this](QDialog* d) {
        click(d, "btnInverter");
        click(d, "btnCancela");
    });
    EXPECT_EQ(painel->selecaoObjetos(), (QStringList{"O2", "O4"}));
    painel->Spb_Limpa_ObjetosClick();
    EXPECT_TRUE(painel->selecaoObjetos().isEmpty());
}

TEST_P(PainelCausaPedirTest, OnTheObjectsTabThePanelsNarrowTheTabPickersAndFeedItsSelection)
{
    // A folder of sector 01 with the cause panel on its objects tab.
    folders::Tpastas& p = existente();
    ContextoFalso ctx(p);
    folders::AbaObjetos aba(ctx);
    ctx.carrega("Objetos");
    QWidget* pagina = ctx.pagina;
    // One picker per name: the tab's own.
    EXPECT_EQ(pagina->findChildren<QWidget*>("DBLookupComboBox20").size(), 1);
    auto* objeto = find<ui_common::ListaRestrita>(pagina, "DBLookupComboBox20");
    auto& o = aba.qryObjMov();
    ASSERT_FALSE(o.isEmpty());
    o.edit();
    o.setValue("Id_Causa_Pedir", ids["C1"].toInt());
    // The cause's objects of the folder's sector (01: no object has it, so
    // those without a sector).
    QStringList oferecidos = objeto->chavesOferecidas();
    oferecidos.sort();
    EXPECT_EQ(oferecidos, QStringList{"O4"});
    // The dialog's ticks become the tab's selection list.
    QTimer::singleShot(0, pagina, [this] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<folders::TForm_Objetos_Vinculados_CausaPedir*>(w)) {
                click(d, "btnMarcarTodos");
                click(d, "btnOk");
            }
    });
    ASSERT_TRUE(click(pagina, "Btn_Lista_Objeto"));
    EXPECT_EQ(aba.selecaoObjetos(), (QStringList{"O2", "O8", "O4"}));
    EXPECT_FALSE(objeto->isEnabled());
}

LAVRIX_INSTANTIATE_DB_TEST(PainelCausaPedirTest);

} // namespace
} // namespace lavrix::test
