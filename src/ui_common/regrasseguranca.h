#pragma once
// Component access rules: which registered control of which screen is
// visible, editable or mandatory (and under which caption) for the logged
// user. Rules target a user (kind 0), a security group (2), the cost sector
// of the user's lawyer (4), a lawyer group (8), a business unit (12), an
// access pattern (16), the chosen client profiles (18) or everybody (99).
// Per control, the matching rule of the lowest kind wins; between rules of
// one kind, the lowest rule id.
#include "core/datamodule/tdatam_ger.h"
#include "ui_common/u_obj_regraseguranca.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace lavrix::ui_common {

// One control's chosen rule.
struct RegraResolvida {
    QString secForm;
    QString secComponente;
    QString secTipo;
    int idForm = 0;
    int secaId = 0;
    int secaTipo = 0;
    QString secaConteudo;
    bool visivel = true;
    bool editavel = true;
    bool obrigatorio = false;
    QString label;
};

// Whether the text matches a PATINDEX pattern as a whole ("%" any text, "_"
// any one character, "[abc]", "[a-z]" and "[^a]" one character of or out of
// a set); letters compared without case.
bool casaPadrao(const QString& padrao, const QString& texto);

// Whether a rule of that kind and value targets the user (groups: the ids of
// the user's security groups, as text).
bool regraAlcancaUsuario(int tipo, const QString& conteudo, const core::ComponentRulesRequest& usuario,
                         const QStringList& grupos);

// The rules of every registered control for the user, in the order of the
// controls' ids: one query for the rules and the user's groups, the choice
// made here.
QList<RegraResolvida> resolveRegrasComponentes(db::Database& db, const core::ComponentRulesRequest& usuario);

// The logged user's data the rules need: session values, the lawyer's
// sector and group (the data module's qryAdvLogado) and the chosen profiles.
core::ComponentRulesRequest usuarioLogadoRegras();

// Fills the data module's QryComponentes and the session list; installed
// as the data module's rules loader.
void carregaRegrasComponentes(db::Database& db, const core::ComponentRulesRequest& usuario, bool recarrega);
// Installs carregaRegrasComponentes in the data module.
void instalaCarregadorRegras();

// The session list (nullptr before the first load).
const TListaRegraSeguranca* listaRegrasSeguranca();
// Loads the session list (and the data module's rule query) for the logged
// user; without force nothing happens when the list already exists.
void CarregaRegrasSeguranca(bool force);
// Forgets the session list (user switch).
void descartaRegrasSeguranca();

// Applies the session rules (visibility and enabled state) to every
// registered control of the form; never fails (failures are logged).
void AplicaRegrasSeguranca(QWidget* form);
// The same for one named control, each aspect only when asked.
void AplicaRegraSegurancaComponente(QWidget* form, const QString& componente, bool visivel, bool habilitado);

} // namespace lavrix::ui_common
