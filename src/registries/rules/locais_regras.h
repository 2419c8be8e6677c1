#pragma once
// Rules of the courts-and-procedure registries: cities, instances,
// divisions and their limits text, the rite-sector links, and the opening
// of an archived document's file.
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace lavrix::registries {

// --- cities -----------------------------------------------------------------
// True, after the warning "A cidade … e a UF … já estão cadastradas no
// sistema.", when another city (accents and letter case aside) with the same
// state (letter case aside) is stored. idEditado is the Id of the row being
// saved (null for a new row), which is left out, so that correcting the
// spelling or the accents of a city is accepted.
bool CidadeJaCadastrada(db::Database& db, const QString& cidade, const QString& uf, const QVariant& idEditado);
// True when a distribution names the city in that state.
bool ComarcaEmUso(db::Database& db, const QString& cidade, const QString& uf);

// --- instances --------------------------------------------------------------
enum class RecusaInstancia { Nenhuma, Nivel, Codigo, Duplicado };
// The checks before an instance is saved, in their order, each with its
// message: the level 1 to 4, a code, a code no other instance has (idEditado:
// the Id_Instancia of the row, null for a new row).
RecusaInstancia ConsisteInstancia(db::Database& db, const QString& codigo, const QVariant& nivel,
                                  const QVariant& idEditado);
// True, after the information "Esta Instância está vinculada a uma
// Distribuição.…", when a distribution keeps the instance's id (any width).
bool InstanciaEmUso(db::Database& db, qint64 idInstancia);
constexpr int TamanhoCodigoInstancia = 10;
// "Trocar Código": asks the new code ("Troca de código" / "Novo Código"),
// refuses one longer than ten characters before touching the database and
// one already used, asks for confirmation and renames through the
// instance's renaming service. The new code when it was changed, else empty.
QString TrocaCodigoInstancia(db::Database& db, const QString& antigo);

// --- divisions --------------------------------------------------------------
// The division's code: the type's code followed by the number with leading
// zeros to three digits (CV and 2 give CV002).
QString CodigoVara(const QString& tipo, int numero);
// The description of a new division: "2ª " followed by the type's
// description.
QString DescricaoVara(int numero, const QString& descricaoTipo);

// --- division limits of a court ---------------------------------------------
struct LimiteVara {
    QString tipo;   // division-type code
    QString maximo; // maximum number of divisions, as typed
};
// The groups of a limits text (";" + type in 2 + maximum in 3); groups with
// an empty type are left out.
QList<LimiteVara> LeLimitesVara(const QString& texto);
// The limits text of the rows in order, rows with an empty type skipped,
// each type and maximum padded with blanks or cut to 2 and 3 characters.
QString MontaLimitesVara(const QList<LimiteVara>& limites);
// True when a division type with that code exists.
bool TipoVaraExiste(db::Database& db, const QString& tipo);

// --- rite-sector links ------------------------------------------------------
struct ResultadoVinculoRitoSetor {
    int inseridos = 0;
    int existentes = 0; // pairs already linked, skipped
    int falhas = 0;
};
// One link for every rite and every sector given; pairs already linked are
// skipped and a pair whose insert fails is reported ("Erro interno no
// Sistema!…") and left out while the others go on.
ResultadoVinculoRitoSetor VinculaRitosSetores(db::Database& db, const QList<qint64>& ritos,
                                              const QList<qint64>& setores);
// What the editor tells after saving.
QString MensagemVinculoRitoSetor(const ResultadoVinculoRitoSetor& r);

// --- archived documents -----------------------------------------------------
// Opens an archived document's file with its program: only an existing
// regular local file that is neither a program nor a launcher; anything
// else is refused with a message naming the path. An empty path does
// nothing. True when the file was handed to the opener.
bool AbreDocumentoArquivado(const QString& caminho);

} // namespace lavrix::registries
