// The folder rule queries and the defaults of a client, sector and process
// type, on both engines.
#include "pastatest.h"

#include "folders/objects/padroespasta.h"
#include "folders/parties/regraspastas.h"
#include "ui_common/screenregistry.h"
#include "platform/text/texthelpers.h"

#include <QDialog>

using namespace lavrix;
using lavrix::test::PastaTest;
using lavrix::ui::PromptKind;

namespace {

using ::lavrix::text::s;

class RegrasPastas : public PastaTest {};

TEST(RegrasPastasTexto, ExtraiNumeroAndListaEntreParenteses)
{
    const std::pair<const char*, int> casos[] = {{"12A", 12}, {"A12B34", 12}, {"007", 7}, {"x 45 ", 45}};
    for (const auto& [texto, numero] : casos) EXPECT_EQ(folders::ExtraiNumero(s(texto)), numero) << texto;
    EXPECT_THROW(folders::ExtraiNumero("ABC"), db::DataSetError);
    EXPECT_EQ(folders::ListaEntreParenteses({"", "3", "", "5"}), "(3,5)");
    EXPECT_EQ(folders::ListaEntreParenteses({"", ""}), "");
}

TEST_P(RegrasPastas, BatchOfLegalOpinions)
{
    db::RecordSet pareceres(db(), "SELECT * FROM Rirod_Pareceres WHERE Codigo_Comp = 'P-1'");
    pareceres.setUpdateTable("Rirod_Pareceres", {"Id"});
    pareceres.open();
    const auto linhas = [this](const char* coluna) {
        QStringList r;
        db::Query q = db().select(QStringLiteral("SELECT COALESCE(CAST(%1 AS TEXT), '-') AS v FROM Rirod_Pareceres "
                                                 "ORDER BY Id")
                                      .arg(coluna));
        while (q.next()) r << q.text("v");
        return r;
    };
    struct Caso {
        const char* artigo;
        QVariant paragrafo;
        folders::LotePareceres lote;
        QChar tipo;
        int escritas;
        QStringList artigos, paragrafos;
    };
    const Caso casos[] = {
        {"3", QVariant(), {"5", true, false}, 'A', 2, {"4", "5"}, {"-", "-"}},
        {"5", QVariant(), {"5", true, false}, 'A', 0, {}, {}},
        {"3", QVariant(), {"x", true, false}, 'A', 0, {}, {}},
        {"10-A", 2, {"4", false, true}, 'P', 2, {"10-A", "10-A"}, {"3", "4"}},
        {"10-A", 2, {"4", false, false}, 'P', 0, {}, {}},
    };
    for (const Caso& c : casos) {
        db().exec("DELETE FROM Rirod_Pareceres");
        pareceres.append();
        pareceres.setValue("Codigo_Comp", "P-1");
        pareceres.setValue("Legislacao", "CLT");
        pareceres.setValue("Numero", "5452");
        pareceres.setValue("ART_NumeroLetra", s(c.artigo));
        pareceres.setValue("PAR_Numero", c.paragrafo);
        EXPECT_EQ(folders::GeraPareceresLote(pareceres, c.tipo, c.lote), c.escritas) << c.artigo;
        EXPECT_EQ(linhas("ART_NumeroLetra"), c.artigos) << c.artigo;
        EXPECT_EQ(linhas("PAR_Numero"), c.paragrafos) << c.artigo;
        if (c.escritas) {
            EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pareceres WHERE Legislacao = 'CLT' AND Numero = '5452'"),
                      c.escritas);
        }
        pareceres.cancel();
    }
    // Only a new opinion makes a batch.
    EXPECT_EQ(folders::GeraPareceresLote(pareceres, 'A', {"9", true, false}), 0);
}

TEST_P(RegrasPastas, DefaultLawyersOfClientAndSector)
{
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('RESP', 'Resp', 'Ativo'), "
              "('SOC', 'Socio', 'Bloqueado'), ('ESC', 'Escritorio', 'Ativo')");
    db().exec("INSERT INTO Rirod_CliSetorAdv (Id_Cliente, Id_Setor, Cod_Advogado, Cod_Socio, Cod_Escritorio) SELECT C.id_cliente, S.Id, 'RESP', 'SOC', 'ESC' FROM Rirod_CliFor C, "
              "Rirod_Setor S WHERE C.Codigo = 'CLI' AND S.Codigo = '01'");
    EXPECT_EQ(folders::BuscaAdvogadoClienteSetor("CLI", "01").toString(), "RESP");
    EXPECT_TRUE(folders::BuscaSocioClienteSetor("CLI", "01").isNull()); // not active
    EXPECT_TRUE(folders::BuscaAdvogadoClienteSetor("CLI", "02").isNull());
    EXPECT_TRUE(folders::BuscaAdvogadoClienteSetor("", "01").isNull());

    auto& p = nova();
    folders::AplicaAdvogadosPadrao(p, {true, true, false});
    EXPECT_EQ(p.value("Advogado").toString(), "RESP");
    EXPECT_TRUE(p.value("AdvogadoSocio").isNull());
    EXPECT_TRUE(p.value("Escritorio").isNull()); // its picker is not shown
    p.setValue("Advogado", "OUTRO");
    folders::AplicaAdvogadosPadrao(p);
    EXPECT_EQ(p.value("Advogado").toString(), "OUTRO"); // only empty fields
    EXPECT_EQ(p.value("Escritorio").toString(), "ESC");
    // An existing folder is never changed.
    auto& e = existente("00042-000003");
    e.edit();
    folders::AplicaAdvogadosPadrao(e);
    EXPECT_TRUE(e.value("Advogado").isNull());
    e.cancel();
}

TEST_P(RegrasPastas, DefaultCorrectionIndex)
{
    // The process type's id and its sector links, where the structure lacks them.
    if (!db().columnExists("Rirod_TipoP", "Id_TipoProcesso")) db().exec("ALTER TABLE Rirod_TipoP ADD COLUMN Id_TipoProcesso INTEGER");
    db().exec("INSERT INTO Rirod_TipoP (Codigo, Descricao, Id_TipoProcesso) VALUES ('TR', 'Trabalhista', 5)");
    db().exec("CREATE TABLE IF NOT EXISTS Rirod_TipoProc_SetorCusto_Assoc (Id_TipoP_SetorCusto INTEGER, Id_TipoProcesso INTEGER, "
              "Codigo_Setor VARCHAR(20))");
    db().exec("CREATE TABLE IF NOT EXISTS Rirod_TipoPSetor_Indice (TipoPSetor_Id INTEGER, Moeda_Id INTEGER, ObjetoValor_Id INTEGER)");
    db().exec("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo) VALUES (1, 'INPC', 'INPC')");
    db().exec("INSERT INTO Rirod_TipoProc_SetorCusto_Assoc (Id_TipoP_SetorCusto, Id_TipoProcesso, Codigo_Setor) "
              "VALUES (11, 5, '01')");
    db().exec("INSERT INTO Rirod_Objetos_Valores_Display (campo_objeto, campo_display) VALUES ('#moeda_pasta', 'Pasta')");
    db().exec("INSERT INTO Rirod_TipoPSetor_Indice (TipoPSetor_Id, Moeda_Id, ObjetoValor_Id) "
              "SELECT 11, 1, OVD_Id FROM Rirod_Objetos_Valores_Display "
              "WHERE campo_objeto = '#moeda_pasta'");
    EXPECT_EQ(folders::BuscaIndiceTipoSetor("01", "TR", "#moeda_pasta").toString(), "INPC");
    EXPECT_TRUE(folders::BuscaIndiceTipoSetor("02", "TR", "#moeda_pasta").isNull());

    auto& p = nova();
    db::RecordSet objeto;
    objeto.addField("moeda_correcao", db::ColumnType::Text, 5);
    objeto.open();
    objeto.append();
    // A folder with its own index: the object takes it, whatever the rule says.
    p.setValue("Moeda_Correcao", "IPCA");
    folders::AplicaMoedaPadrao(p, &objeto);
    EXPECT_EQ(p.value("Moeda_Correcao").toString(), "IPCA"); // no type yet
    EXPECT_EQ(objeto.value("moeda_correcao").toString(), "IPCA");
    // With sector and type: the rule fills an index the picker does not show.
    p.setValue("TipoP", "TR");
    folders::AplicaMoedaPadrao(p, nullptr);
    EXPECT_EQ(p.value("Moeda_Correcao").toString(), "IPCA");
    folders::AplicaMoedaPadrao(p, nullptr, true);
    EXPECT_EQ(p.value("Moeda_Correcao").toString(), "INPC");
    // A folder without index gives the object the rule's.
    p.setValue("Moeda_Correcao", QVariant());
    p.setValue("Setor", "02");
    objeto.setValue("moeda_correcao", QVariant());
    folders::AplicaMoedaPadrao(p, &objeto);
    EXPECT_TRUE(objeto.value("moeda_correcao").isNull()); // sector 02 has no rule
    p.setValue("Setor", "01");
    folders::AplicaMoedaPadrao(p, &objeto);
    EXPECT_EQ(p.value("Moeda_Correcao").toString(), "INPC");
    EXPECT_EQ(objeto.value("moeda_correcao").toString(), "INPC");
}

// The standard-text chooser of the registries, as the screen registry gives it.
class EscolhaFalsa : public QDialog {
public:
    int exec() override
    {
        setProperty("texto", QStringLiteral("escolhido para %1").arg(property("CM_Id").toInt()));
        setProperty("explicacao", QStringLiteral("explicação"));
        return Accepted;
    }
};

TEST_P(RegrasPastas, StandardTextsOfAMovementCode)
{
    QString texto = "antigo", explicacao = "antiga";
    folders::BuscaTextoPadraoCodMov("M1", texto, explicacao);
    EXPECT_EQ(prompts.lastText(), s("Nenhum texto padrão encontrado!"));
    EXPECT_TRUE(texto.isEmpty() && explicacao.isEmpty());

    db().exec("INSERT INTO Rirod_CodMov (CM_Id, Codigo, Descricao) VALUES (1, 'M1', 'Um'), (2, 'M2', 'Dois')");
    db().exec("INSERT INTO Rirod_CodMov_Textos (CM_Id, texto, explicacao) VALUES (1, 'Juntada', 'de documento'), "
              "(2, 'a', 'b'), (2, 'c', 'd')");
    prompts.clear();
    folders::BuscaTextoPadraoCodMov("M1", texto, explicacao);
    EXPECT_EQ(texto, "Juntada");
    EXPECT_EQ(explicacao, "de documento");
    // Several texts: the chooser, while the registries have not installed it.
    folders::BuscaTextoPadraoCodMov("M2", texto, explicacao);
    EXPECT_EQ(prompts.lastText(), s("Esta função não está disponível nesta versão do Lavrix."));
    EXPECT_TRUE(texto.isEmpty());
    ui_common::registerScreen("TFrm_CodMov_Texto_Selecionar",
                              [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* { return new EscolhaFalsa; });
    folders::BuscaTextoPadraoCodMov("M2", texto, explicacao);
    ui_common::unregisterScreen("TFrm_CodMov_Texto_Selecionar");
    EXPECT_EQ(texto, "escolhido para 2");
    EXPECT_EQ(explicacao, s("explicação"));
}

TEST_P(RegrasPastas, ProvisionHistoryAndOtherParties)
{
    folders::GravaHistoricoProvisao(5, 2, Currency::fromDouble(10), Currency::fromDouble(10));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Historico_VlProvisao_ObjetosMov"), 0);
    folders::GravaHistoricoProvisao(5, 2, Currency::fromDouble(12.5), Currency::fromDouble(10));
    db::Query q = db().select("SELECT HPO_ID_OM_ID, HPO_ID_S_ID, HPO_ID_PS_ID, VlProvisaoOld, VlProvisao, DataCadastro "
                              "FROM Rirod_Historico_VlProvisao_ObjetosMov");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.toInt("HPO_ID_OM_ID"), 5);
    EXPECT_EQ(q.toInt("HPO_ID_S_ID"), 1);
    EXPECT_EQ(q.money("VlProvisao"), Currency::fromDouble(12.5));
    EXPECT_EQ(q.money("VlProvisaoOld"), Currency::fromDouble(10));
    EXPECT_TRUE(q.dateTime("DataCadastro").isValid());

    db().exec("INSERT INTO Rirod_OutraParte_Pasta (Codigo_Comp, Id_OutraParte) VALUES ('P-1', 3)");
    prompts.clear();
    EXPECT_EQ(folders::ExisteOutraParteNaPasta("Rirod_OutraParte_Pasta", "P-1", 3), std::optional<bool>(true));
    EXPECT_EQ(prompts.lastText(), s("A Outra Parte escolhida já está cadastrada nesta listagem. Verifique..."));
    prompts.clear();
    EXPECT_EQ(folders::ExisteOutraParteNaPasta("Rirod_AdvOutraParte", "P-1", 3), std::optional<bool>(false));
    EXPECT_EQ(folders::ExisteOutraParteNaPasta("Rirod_OutraParte_Pasta", "", 3), std::optional<bool>(false));
    EXPECT_EQ(folders::ExisteOutraParteNaPasta("Rirod_OutraParte_Pasta", "P-1", -1), std::optional<bool>(false));
    EXPECT_TRUE(prompts.records().isEmpty());
    // A failed lookup is not "no duplicate".
    EXPECT_EQ(folders::ExisteOutraParteNaPasta("Rirod_Pastas; DROP TABLE Rirod_Pastas", "P-1", 3), std::nullopt);
    EXPECT_TRUE(prompts.lastText().startsWith(s("Erro ao pesquisar Outra Parte já existente: ")));
    EXPECT_EQ(prompts.records().last().kind, PromptKind::Error);

    existente();
    db().exec("UPDATE Rirod_Pastas SET litisconsorcio = 'Fulano e outros'");
    EXPECT_EQ(folders::BuscaLitisconsorcioPasta("00042-000001"), "Fulano e outros");
    EXPECT_EQ(folders::BuscaLitisconsorcioPasta("NAO"), "");
    EXPECT_EQ(folders::BuscaNomeCliente("CLI"), "Cliente");
}

TEST(RegrasPastasTemas, CascadeOfThemeLists)
{
    using folders::ListaTemas;
    using folders::TemaParecer;
    // Branches 1 (active) and 2 (inactive); groups 3 under 1, 4 under 2 and 5
    // without links; objects 6 under 3 and 7 under 4.
    ListaTemas ramo, grupo, objeto;
    ramo.temas = {{1, QVariant(), QVariant(), true}, {2, QVariant(), QVariant(), false}};
    grupo.temas = {{3, 1, 30, true}, {4, 2, 40, true}, {5, QVariant(), QVariant(), true}};
    objeto.temas = {{6, 3, 60, true}, {7, 4, 70, true}};
    int limpos = 0;
    grupo.limpaCampo = objeto.limpaCampo = [&] { ++limpos; };
    const auto ids = [](const ListaTemas& l) {
        QList<int> r;
        for (const TemaParecer& t : l.visiveis()) r << t.ptId;
        return r;
    };
    ramo.chave = 1;
    grupo.chave = 3;
    objeto.chave = 6;
    folders::FiltraTemasParecer({&ramo, &grupo, &objeto}, 0, true);
    EXPECT_EQ(ids(ramo), QList<int>{1});
    EXPECT_EQ(ids(grupo), (QList<int>{3, 5}));
    EXPECT_EQ(grupo.textoFiltro(), "(PTA_IdPai=1 OR PTA_Id IS NULL) AND Ativo=1");
    EXPECT_EQ(ids(objeto), QList<int>{6});
    EXPECT_EQ(objeto.chave.toInt(), 6);
    EXPECT_EQ(limpos, 0);
    // A group that is not a child of the branch is cleared, and so is its object.
    grupo.chave = 4;
    folders::FiltraTemasParecer({&ramo, &grupo, &objeto}, 0, true);
    EXPECT_TRUE(grupo.chave.isNull());
    EXPECT_TRUE(objeto.chave.isNull());
    EXPECT_EQ(objeto.textoFiltro(), "(PTA_IdPai IS NULL OR PTA_Id IS NULL) AND Ativo=1");
    EXPECT_EQ(limpos, 2);
    // Clearing the branch clears every choice below it.
    grupo.chave = 3;
    objeto.chave = 6;
    ramo.chave = QVariant();
    folders::FiltraTemasParecer({&ramo, &grupo, &objeto}, 0, false);
    EXPECT_TRUE(grupo.chave.isNull());
    EXPECT_TRUE(objeto.chave.isNull());
    EXPECT_EQ(ids(grupo), QList<int>{5});
    // The one-list variant.
    ListaTemas so;
    so.temas = ramo.temas;
    folders::FiltraTemaParecer(so, true, QVariant());
    EXPECT_EQ(so.textoFiltro(), "Ativo=1");
    folders::FiltraTemaParecer(so, false, 1);
    EXPECT_EQ(so.textoFiltro(), "(PTA_IdPai=1 OR PTA_Id IS NULL) AND Ativo=1");
}

TEST_P(RegrasPastas, SpheresRobotAndValueKinds)
{
    EXPECT_EQ(folders::PreencheEsferasParecer(db(), true, {"Cível", " ", "Penal"}, QVariant()),
              (QStringList{s("Cível"), "Penal"}));
    EXPECT_TRUE(folders::PreencheEsferasParecer(db(), false, {}, 1).isEmpty()); // the sphere registry still empty
    db().exec("CREATE TABLE IF NOT EXISTS Rirod_Esfera (E_Id INTEGER, Descricao VARCHAR(100), Inativo SMALLINT)");
    db().exec("INSERT INTO Rirod_Esfera VALUES (1, 'Trabalhista', 0), (2, 'Cível', 0), (3, 'Penal', 0)");
    db().exec("INSERT INTO Rirod_ParecerEsferasAssoc (P_Id, E_Id) VALUES (9, 1), (9, 2), (8, 3)");
    EXPECT_EQ(folders::PreencheEsferasParecer(db(), false, {}, 9), (QStringList{s("Cível"), "Trabalhista"}));

    EXPECT_EQ(folders::UltimaConsultaRobo(), ""); // the robot not configured
    db().exec("INSERT INTO Rirod_PluvoConfig (DataUltConsulta) VALUES (NULL)");
    EXPECT_EQ(folders::UltimaConsultaRobo(), "");
    db().exec("UPDATE Rirod_PluvoConfig SET DataUltConsulta = :d", {{"d", QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7))}});
    EXPECT_EQ(folders::UltimaConsultaRobo(), "04/03/2025 05:06:07");

    db::RecordSet tipos;
    folders::PreencheTiposValorObjeto(tipos, {"Valor", "Valor provável", "Valor arbitrado", "Valor final",
                                              "Valor provável Atual", "Valor Sentença", "Valor Acórdão"});
    ASSERT_EQ(tipos.recordCount(), 7);
    tipos.last();
    EXPECT_EQ(tipos.value("Codigo").toInt(), 7);
    EXPECT_EQ(tipos.value("Descricao").toString(), s("Valor Acórdão"));
}

LAVRIX_INSTANTIATE_DB_TEST(RegrasPastas);

} // namespace
