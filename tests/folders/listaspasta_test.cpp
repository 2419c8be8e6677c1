// The folder screen's lookup lists: the profile rules narrow them, the
// correspondent setting and the reload narrow the correspondents.
#include "folders/screen/listaspasta.h"
#include "pastatest.h"

namespace lavrix::test {
namespace {

using folders::ListasPasta;

// Limits the "rito" key to R2. An empty optional for any other key means no restriction, which
// differs from an empty list that would allow nothing.
class RitosRestritos : public core::RegrasPerfil {
public:
    bool PermitePerfilRegra(const QString&, const QString&) override { return true; }
    std::optional<QStringList> ValoresPerfilRegra(const QString& chave, bool) override
    {
        if (chave == "rito") return QStringList{"R2"};
        return std::nullopt;
    }
};

class ListasTelaPastaTest : public PastaTest {
protected:
    // Reads a column in the list's own order and moves its cursor to the end. An unknown list and
    // an empty one both give an empty result, so tests that care check the pointer.
    QStringList codigos(ListasPasta& l, const QString& nome, const QString& coluna = "Codigo")
    {
        QStringList r;
        db::RecordSet* rs = l.lista(nome);
        if (!rs) return r;
        for (rs->first(); !rs->eof(); rs->next()) r << rs->value(coluna).toString();
        return r;
    }
};

TEST_P(ListasTelaPastaTest, RegraDePerfilRestringeOsRitos)
{
    db().exec("INSERT INTO Rirod_Rito (Codigo, Descricao) VALUES ('R1', 'Ordinário'), ('R2', 'Sumário')");
    ListasPasta l(db());
    l.abre();
    EXPECT_EQ(codigos(l, "ritos"), QStringList({"R1", "R2"}));
    // Installed after the first opening, so the list still holds both rites until abre(true) loads
    // it again.
    core::installService<core::RegrasPerfil>(std::make_shared<RitosRestritos>());
    l.abre(true);
    EXPECT_EQ(codigos(l, "ritos"), QStringList({"R2"}));
    EXPECT_EQ(l.lista("desconhecida"), nullptr);
}

TEST_P(ListasTelaPastaTest, Correspondentes)
{
    // A is no correspondent but belongs to group 05, B is inactive, and D is not marked to be
    // shown, so it is expected in no case.
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status, GrupoAdv, Correspondente, VisualizarCorrespPasta) VALUES "
              "('A', 'Ana', 'Ativo', '05', 0, 1), ('B', 'Bia', 'Inativo', '01', 1, 1), "
              "('C', 'Cid', 'Ativo', '01', 1, 1), ('D', 'Dan', 'Ativo', '01', 1, 0)");
    struct Caso {
        const char* nome;
        int filtra;
        const char* instalacao;
        bool recarrega;
        QStringList esperados;
    };
    // The filter drops A. Merrow goes by group 05 instead, leaving A despite its flag of 0.
    // Reloading also drops the inactive B, so C remains.
    const Caso casos[] = {
        {"sem filtro", 0, "", false, {"A", "B", "C"}},
        {"só correspondentes", 1, "", false, {"B", "C"}},
        {"grupo 05 da Merrow", 1, "Merrow", false, {"A"}},
        {"recarga só ativos", 1, "", true, {"C"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Setting and installation come before the lists are built, so each case opens under its
        // own rules.
        ajuste("filtra_correspondente", c.filtra);
        instalacao(c.instalacao);
        ListasPasta l(db());
        l.abre(c.recarrega);
        EXPECT_EQ(codigos(l, "correspondentes"), c.esperados);
    }
}

TEST_P(ListasTelaPastaTest, SociosEPartesEnvolvidas)
{
    // Partnership is a flag on the lawyer's group, so B is excluded by its group and C for having
    // none.
    db().exec("INSERT INTO Rirod_GrupoAdvogado (Codigo, Descricao, Socio) VALUES ('S', 'Sócios', 1), ('E', 'Equipe', 0)");
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status, GrupoAdv) VALUES "
              "('A', 'Ana', 'Ativo', 'S'), ('B', 'Bia', 'Ativo', 'E'), ('C', 'Cid', 'Ativo', NULL)");
    ListasPasta l(db());
    l.abre();
    EXPECT_EQ(codigos(l, "socios"), QStringList({"A"}));
    // The involved parties only with their parameter.
    EXPECT_EQ(l.lista("partesEnvolvidas"), nullptr);
    parametro("ParteEnvolvidaContraria", true);
    l.abre(true);
    // An ASSERT, since the next line dereferences the pointer.
    ASSERT_NE(l.lista("partesEnvolvidas"), nullptr);
    EXPECT_TRUE(l.lista("partesEnvolvidas")->isActive());
}

LAVRIX_INSTANTIATE_DB_TEST(ListasTelaPastaTest);

} // namespace
} // namespace lavrix::test
