// The object panel's classification pickers: decisions and types of the
// object, the folder's courts, the typed reasons with "Procurar Motivo" and
// the clear buttons, the co-litigants as responsible, and the decisions a
// movement code allows; on both engines.
#include "pastatest.h"

#include "folders/objects/listasobjeto.h"
#include "folders/objects/painelclassificacaoobjeto.h"
#include "ui_common/listarestrita.h"
#include "ui_common/seletores.h"

namespace lavrix::test {
namespace {

// The reason picker: records the type filter it was given and answers a code.
class SeletorMotivo : public ui_common::Seletores {
public:
    // Gets one entry per reason search, with an empty string when the search carries no type. An
    // empty list therefore means the picker was never opened, which is different from a list
    // holding "".
    QStringList filtros;
    QString resposta;
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        if (p.operacao == "IniciaMotivoObjeto") filtros << p.argumento;
        // With no answer set, the current code comes back unchanged, as if the user had kept the
        // present choice.
        return resposta.isEmpty() ? p.atual : resposta;
    }
};

// Each test starts from one folder with a single object row, already holding object O1, reason 10
// and responsible CLIlitis. The tests change that row through `objetos`, and the panel bound to it
// has to follow.
class PainelClassificacaoObjetoTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it is
        // checked again here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_Objetos_Tipo_Motivo (OTM_Id, Descricao) VALUES (1, 'Procedência'), "
                  "(2, 'Improcedência'), (3, 'Ambos')");
        // M11 is inactive and must not be offered, although its type 1 matches. M30 belongs to
        // type 3, so it is expected under type 1 and under type 2.
        db().exec("INSERT INTO Rirod_Objetos_Motivo (OM_Id, OTM_Id, Codigo, Descricao, Inativo) VALUES "
                  "(10, 1, 'M10', 'Prova documental', 0), (11, 1, 'M11', 'Revogado', 1), (20, 2, 'M20', 'Prescrição', 0), "
                  "(30, 3, 'M30', 'Acordo entre as partes', 0)");
        db().exec("INSERT INTO Rirod_Objetos (Codigo, Descricao, Status) VALUES ('O1', 'Horas extras', 1), "
                  "('O2', 'Férias', 1)");
        // A code ending in a dot, such as 'D.', is a group heading and must stay out of the
        // pickers.
        db().exec("INSERT INTO Rirod_decisoes (Codigo, Descricao) VALUES ('D1', 'Procedente'), "
                  "('D2', 'Improcedente'), ('D3', 'Parcial'), ('D.', 'Grupo')");
        db().exec("INSERT INTO Rirod_Objeto_Deicsao_Assoc (Cod_Objeto, Cod_Decisao) VALUES ('O1', 'D1'), ('O1', 'D3')");
        db().exec("INSERT INTO rirod_tipo_objeto (Codigo, Nome) VALUES ('1', 'Principal'), ('2', 'Acessório'), "
                  "('3', 'Reflexo')");
        // Type 3 is left without a link on purpose: it is expected for O1 and O2 alike, while
        // types 1 and 2 appear only for their own object.
        db().exec("INSERT INTO Rirod_Objeto_TipoObj (cod_objeto, cod_tipoobjeto) VALUES ('O1', '1'), ('O2', '2')");
        db().exec("INSERT INTO Rirod_Tribunais (Codigo, Descricao) VALUES ('TRT2', 'TRT 2ª Região'), "
                  "('TJSP', 'Tribunal de Justiça'), ('T.', 'Grupo')");
        db().exec("INSERT INTO Rirod_Litis (Codigo_Comp, Cliente) VALUES ('00042-000001', 'CLI')");
        db().exec("INSERT INTO Rirod_Litis_NaoCliente (Codigo_Comp, Nome) VALUES ('00042-000001', 'Maria')");
        db().exec("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, Objeto, OM_Id, ID_Comp_Litis) "
                  "VALUES ('00042-000001', 'O1', 10, 'CLIlitis')");
        objetos.setDatabase(db());
        objetos.setSql("SELECT * FROM Rirod_ObjetosMov WHERE Codigo_Comp = '00042-000001'");
        objetos.setUpdateTable("Rirod_ObjetosMov", {"Id_ObjetoMov"});
        objetos.open();
        painel = show(new folders::PainelClassificacaoObjeto(db()));
        painel->vincula(&objetos);
        painel->abreListas();
        painel->definePasta("00042-000001");
    }
    void TearDown() override
    {
        // Removes the picker a test may have installed, so that it does not answer in a later
        // test.
        core::installService<ui_common::Seletores>(nullptr);
        objetos.close();
        PastaTest::TearDown();
    }
    // Leaves the row in edit mode without posting, so the lists have to follow the pending value,
    // not the stored one.
    void objeto(const char* codigo)
    {
        if (!objetos.isEditing()) objetos.edit();
        objetos.setValue("Objeto", codigo);
    }

    db::RecordSet objetos;
    folders::PainelClassificacaoObjeto* painel = nullptr;
};

TEST_P(PainelClassificacaoObjetoTest, DecisionsAndTypesFollowTheObject)
{
    struct Caso {
        const char* objeto;
        QStringList decisoes, tipos;
    } casos[] = {
        {"O1", {"D1", "D3"}, {"1", "3"}},       // its links, and the types of no object
        {"O2", {"D2", "D1", "D3"}, {"2", "3"}}, // no decision link: every decision but groups
    };
    for (const Caso& c : casos) {
        objeto(c.objeto);
        QStringList decisoes = painel->decisoesOferecidas(), tipos = painel->tiposOferecidos();
        decisoes.sort();
        tipos.sort();
        // Order is not part of this check, so both sides are sorted: D2, D1, D3 becomes D1, D2,
        // D3.
        QStringList esperadas = c.decisoes;
        esperadas.sort();
        EXPECT_EQ(decisoes, esperadas) << c.objeto;
        EXPECT_EQ(tipos, c.tipos) << c.objeto;
    }
}

TEST_P(PainelClassificacaoObjetoTest, CourtsOfTheFolderLawsuitsOrEveryCourt)
{
    auto* lista = find<ui_common::ListaRestrita>(painel, "DBLookupTribunalObjeto");
    // The folder has no lawsuit row yet, so both courts are offered and only the group 'T.' is
    // left out.
    EXPECT_EQ(lista->textosOferecidos(), (QStringList{"TRT 2ª Região", "Tribunal de Justiça"}));
    db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, D_Tribunal) VALUES ('00042-000001', 1, 'TJSP')");
    // The same list is asked again without being reopened, so the new lawsuit must already narrow
    // it.
    EXPECT_EQ(lista->textosOferecidos(), QStringList{"Tribunal de Justiça"});
}

TEST_P(PainelClassificacaoObjetoTest, ReasonsOfTheChosenTypeAndOfBoth)
{
    // The row's reason shows its type; the type list never offers "Ambos".
    EXPECT_EQ(painel->tipoMotivo(), "1");
    EXPECT_EQ(find<ui_common::ListaRestrita>(painel, "DBLookupTipoMotivoObjeto")->textosOferecidos(),
              (QStringList{"Improcedência", "Procedência"}));
    struct Caso {
        const char* tipo;
        QStringList motivos;
    } casos[] = {{"1", {"10", "30"}}, {"2", {"20", "30"}}, {"", {}}};
    for (const Caso& c : casos) {
        painel->defineTipoMotivo(c.tipo);
        QStringList motivos = painel->motivosOferecidos();
        motivos.sort();
        EXPECT_EQ(motivos, c.motivos) << c.tipo;
    }
    // "Procurar Motivo": the type as the filter, none for "Ambos", nothing
    // without a type; the chosen reason goes into the object.
    auto seletor = std::make_shared<SeletorMotivo>();
    core::installService<ui_common::Seletores>(seletor);
    // Reason 20 is of type 2, so accepting it must also move the panel's type, whatever type the
    // search started from.
    seletor->resposta = "20";
    painel->defineTipoMotivo("");
    painel->SB_Procurar_MotivoClick();
    EXPECT_TRUE(seletor->filtros.isEmpty());
    painel->defineTipoMotivo("3");
    painel->SB_Procurar_MotivoClick();
    EXPECT_TRUE(objetos.isEditing());
    EXPECT_EQ(objetos.value("OM_Id").toInt(), 20);
    EXPECT_EQ(painel->tipoMotivo(), "2");
    // The previous pick moved the type to "2", so it is set again before each further step.
    painel->defineTipoMotivo("1");
    painel->SB_Procurar_MotivoClick();
    EXPECT_EQ(seletor->filtros, (QStringList{"", "1"}));
    // Choosing another type drops a reason of another type.
    painel->defineTipoMotivo("1");
    // The last search left reason 20 in the row; with type 1 chosen it no longer fits and is
    // cleared.
    painel->DBLookupTipoMotivoObjetoClick();
    EXPECT_TRUE(objetos.value("OM_Id").isNull());
}

TEST_P(PainelClassificacaoObjetoTest, ClearButtonsEmptyReasonAndResponsible)
{
    QStringList responsaveis = painel->responsaveisOferecidos();
    ASSERT_EQ(responsaveis.size(), 2);
    EXPECT_EQ(responsaveis.at(0), "CLIlitis");
    // The insert gives no key for this co-litigant, so only the ending of its code is checked.
    EXPECT_TRUE(responsaveis.at(1).endsWith("litis_nao_cli"));
    EXPECT_TRUE(click(painel, "DB_Limpar_Motivo"));
    // The row was not being edited before the click, so the button itself has to start the edit.
    EXPECT_TRUE(objetos.isEditing());
    EXPECT_TRUE(objetos.value("OM_Id").isNull());
    EXPECT_TRUE(click(painel, "DB_Limpar_Resposavel"));
    EXPECT_TRUE(objetos.value("ID_Comp_Litis").isNull());
}

TEST_P(PainelClassificacaoObjetoTest, DecisionsOfAMovementCode)
{
    db().exec("INSERT INTO Rirod_Mov_Decisao (cod_movimentacao, cod_decisao) VALUES ('SENT', 'D2'), ('SENT', 'D1')");
    // The expected order is D2 before D1, as inserted, and nothing is sorted here.
    EXPECT_EQ(folders::ListaDecisaoVinculo(db(), "SENT"), (QStringList{"D2", "D1"}));
    // No value, rather than an empty list, is the answer for a code without links and for an empty
    // code, so callers can tell "no restriction" from "nothing allowed".
    EXPECT_EQ(folders::ListaDecisaoVinculo(db(), "AUD"), std::nullopt);
    EXPECT_EQ(folders::ListaDecisaoVinculo(db(), ""), std::nullopt);
}

LAVRIX_INSTANTIATE_DB_TEST(PainelClassificacaoObjetoTest);

} // namespace
} // namespace lavrix::test
