#pragma once
// The rights of a portal user as the portal reads them: three parallel lists
// of 30 positions joined by ";" (module flags "S"/"N", access types 0-4 and
// access levels, the sum of 1 read, 2 create, 4 edit and 8 delete), and the
// digest of the portal's password.
#include <QString>
#include <QStringList>
#include <array>

namespace lavrix::integrations {

// The portal's 14 modules in their positions (1 to 14); the three report
// positions (10 to 12) have a type and no levels.
constexpr int kModulosPortal = 14;
constexpr int kPosicoesDireitosPortal = 30;

// Access types as the screen's combos show them, by their stored digit.
enum class TipoAcessoPortal { SemAcesso = 0, Cliente = 1, Pessoal = 2, Setor = 3, Total = 4 };
const QStringList& TextosTipoAcessoPortal(); // "SEM ACESSO", "Cliente", "Pessoal", "Setor", "Total"

// Level bits and the box captions.
constexpr int kNivelLeitura = 1, kNivelCadastrar = 2, kNivelEditar = 4, kNivelExcluir = 8;

// The caption of module k (0-based) and whether it has levels.
QString NomeModuloPortal(int modulo);
bool ModuloPortalTemNiveis(int modulo);

struct DireitoModuloPortal {
    TipoAcessoPortal tipo = TipoAcessoPortal::SemAcesso;
    int nivel = 0; // the ticked boxes (sum of the level bits)
    bool operator==(const DireitoModuloPortal&) const = default;
};
using DireitosPortal = std::array<DireitoModuloPortal, kModulosPortal>;

struct ListasDireitosPortal {
    QString modulos; // modulo_acesso
    QString tipos;   // tipo_acesso
    QString niveis;  // nivel_acesso
    bool operator==(const ListasDireitosPortal&) const = default;
};

// Encodes the screen's modules. A module at "SEM ACESSO" keeps the level of
// its ticked boxes; the report positions and 15 to 30 store level 0.
ListasDireitosPortal CodificaDireitosPortal(const DireitosPortal& direitos);

// Decodes the stored lists over what the screen showed: a module whose flag
// is "S" takes the type of its digit ("1"-"4"; any other character keeps
// the shown type) and its level boxes (8, 4, 2 and 1 taken off in turn, so
// 16 and more tick all four and a negative none); a module whose flag is not
// "S" goes to "SEM ACESSO" with no box. The report positions take the type
// alone.
DireitosPortal DecodificaDireitosPortal(const ListasDireitosPortal& listas, const DireitosPortal& mostrados = {});

// The items of nivel_acesso: every piece before a ";" (also an empty one)
// and what follows the last ";" when not empty; not trimmed.
QStringList ItensNivelPortal(const QString& niveis);
// The boxes a stored level ticks.
int CaixasDoNivelPortal(int nivel);

// The password as the portal compares it: MD5 of its Windows-1252 bytes as
// typed, 32 lower-case hexadecimal digits. The portal's own check needs
// this unsalted form.
QString DigestoSenhaPortal(const QString& senha);

} // namespace lavrix::integrations
