#pragma once
// The main-menu commands with logic of their own: the refresh of the cached
// data, the database-role test before the folder renumbering and the title
// import, the report generator's modes, external spreadsheets, the desktop
// and Outlook add-in registrations, remote support, the activity tracker
// and the shared migrator.
//
// The report screens (TfrmRelatorios, TfrmRelatoriosMerrow, Tform_graf)
// receive what the menu sets before showing them: the caption, the title
// edit "edtTitulo" and the dynamic properties "tipoRelatorio" (0 general
// listing, 1 loss possibility) and "usaView" (queries on the report view).
#include <QString>

namespace lavrix::db {
class Database;
}

namespace lavrix::shell {

class MainMenu;

// The operation a database-role test guards; each has its refusal texts.
enum class OperacaoPapel { TrocaNumeroPastas, ImportacaoWendal };

struct ResultadoPapel {
    bool concedido = false;
    QString recusa; // the information text of a refusal
};

// Whether the database login may run the operation: a superuser
// ("sysadmin") or the database's owner or a member of it ("db_owner"), as
// the view VW_ApuraPermissoesUsuarios tells. `login` is the user's own
// database login; empty when the user logs in through the shared
// application login, which is always refused with the text asking for the
// new login format. The embedded database has no roles: the administrator
// test decides there.
ResultadoPapel TestaPapelBanco(db::Database& db, OperacaoPapel operacao, const QString& login);

// "Atualizar Arquivos": the data module's lookups, the folder module's
// lists, the court-movement import item, the financial module, the grid
// colouring switch, the costs item and the agenda's queries, in that order.
void AtualizarArquivos(MainMenu& menu);

// "&8 Importar Andamentos Processuais" enabled exactly when the settings
// row names the import folder (Dtv_Path).
void HabilitaImportacaoAndamentos(MainMenu& menu);

// Installs the handlers above and the role test on the menu.
void installMenuLogicCommands(MainMenu& menu);

} // namespace lavrix::shell
