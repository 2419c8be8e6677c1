/*
 * Prepares the read-only lists behind the workflow screens and turns stored codes into readable
 * text. The constructor only defines the queries; abre() must run before the lists hold rows. The
 * display fields look codes up in those same lists at the time a value is asked for, so a closed
 * list shows blanks and not an error. The two pickers at the end let the user choose a client or a
 * contract.
 */
#include "catalogues/screens/listasworkflow.h"
#include "catalogues/rules/ajustecatalogos.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/session.h"
#include "ui_common/seletores.h"
#include "platform/text/texthelpers.h"

#include <QLabel>
#include <QLineEdit>



namespace lavrix::catalogues {

namespace {

using ::lavrix::text::s;

// Follows a column name directly, hence the leading blank. It keeps codes that do not end in a
// dot: "1.2." is left out and "1.2.3" stays.
const QString kFolha = QStringLiteral(" NOT LIKE '%.'");

db::RecordSet* lista(QObject* dono, const char* nome, const QString& sql)
{
    // The owner becomes the record set's parent, so the lists are destroyed together with the
    // ListasWorkflow object.
    auto* rs = new db::RecordSet(core::database(), sql, dono);
    rs->setObjectName(QString::fromLatin1(nome));
    rs->setReadOnly(true);
    return rs;
}

} // namespace

ListasWorkflow::ListasWorkflow(QObject* parent) : QObject(parent)
{
    qryCodMov = lista(this, "qryCodMov",
                      s("SELECT Codigo, Descricao, Status, SomentePastas FROM Rirod_CodMov WHERE Codigo") + kFolha +
                          s(" ORDER BY Descricao"));
    qryGrupoAdv = lista(this, "qryGrupoAdv", s("SELECT codigo, descricao FROM rirod_grupoadvogado ORDER BY descricao"));
    qryUnidade = lista(this, "qryUnidade",
                       s("SELECT Codigo, Descricao, inativo FROM Rirod_unidade WHERE Codigo") + kFolha + s(" ORDER BY Descricao"));
    qryTipoP = lista(this, "qryTipoP", s("SELECT Codigo, Descricao FROM Rirod_TipoP WHERE Codigo") + kFolha + s(" ORDER BY Descricao"));
    qryFaseP = lista(this, "qryFaseP", s("SELECT Codigo, Descricao FROM Rirod_FaseP WHERE Codigo") + kFolha + s(" ORDER BY Descricao"));
    // Taken from the folders themselves, one row per distinct status, so a status that no folder
    // uses is not offered.
    qryStatusPasta = lista(this, "qryStatusPasta",
                           s("SELECT DISTINCT Status FROM Rirod_Pastas WHERE COALESCE(Status, '') <> '' ORDER BY Status"));
    qryDecisoes = lista(this, "qryDecisoes", s("SELECT Codigo, Descricao FROM Rirod_decisoes ORDER BY Descricao"));
    qryTribunais = lista(this, "qryTribunais", s("SELECT Codigo, Descricao FROM Rirod_tribunais ORDER BY Descricao"));
    qrySetor = lista(this, "qrySetor", s("SELECT Codigo, Descricao FROM Rirod_Setor ORDER BY Descricao"));
    qryAdvogados = lista(this, "qryAdvogados",
                         s("SELECT Codigo, Nome FROM Rirod_Advogado WHERE Status = 'Ativo' ORDER BY Nome"));
}

void ListasWorkflow::abre()
{
    // A list added to the constructor must be added here too, or it stays closed and its
    // descriptions come out empty.
    for (db::RecordSet* rs : {qryCodMov, qryGrupoAdv, qryUnidade, qryTipoP, qryFaseP, qryStatusPasta, qryDecisoes, qryTribunais,
                              qrySetor, qryAdvogados}) {
        rs->close();
        // Takes the session's connection as it is now, in place of the one held since construction
        // or the last opening; the list is closed first for that switch.
        rs->setDatabase(core::database());
        rs->open();
    }
}

QString ListasWorkflow::descricao(const db::RecordSet* lista, const QVariant& codigo, const QString& chave, const QString& exibido)
{
    if (!lista || !lista->isActive() || codigo.isNull() || codigo.toString().isEmpty()) return {};
    return lista->lookup(chave, {codigo}, exibido).toString();
}

QString textoPrazo(const QVariant& prazo, const QVariant& tipo, bool mistoPorExtenso)
{
    // A null amount gives no text at all, while 0 is a real amount and gives "0 dias úteis" for
    // unit 1.
    if (prazo.isNull()) return {};
    const int n = prazo.toInt();
    static const char* const singular[] = {"dia útil", "dia corrido", "mês", "ano", "dia misto"};
    static const char* const plural[] = {"dias úteis", "dias corridos", "meses", "anos", "dias mistos"};
    const int t = tipo.toInt();
    // A null or unknown unit leaves the number alone, and the range test also protects the array
    // index below. An amount of 3 in unit 5 gives "3" without mistoPorExtenso and "3 dias mistos"
    // with it.
    if (t < 1 || t > 5 || (t == 5 && !mistoPorExtenso)) return QString::number(n);
    // Units start at 1 and the arrays at 0, hence t - 1: 1 with unit 3 gives "1 mês", 5 with unit
    // 2 gives "5 dias corridos".
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? singular[t - 1] : plural[t - 1]);
}

void defineCamposExibicao(db::RecordSet& rs, ListasWorkflow& listas, bool mistoPorExtenso)
{
    // The field functions keep a reference to listas and run later, so the lists must outlive the
    // record set that shows these fields.
    const auto movimento = [&rs, &listas](const char* nome, const char* chave, const char* rotulo) {
        rs.addLookupField(QString::fromLatin1(nome), db::ColumnType::Text, QString::fromLatin1(chave),
                          [&listas](const QVariant& c) -> QVariant { return ListasWorkflow::descricao(listas.qryCodMov, c); })
            .setDisplayLabel(QString::fromUtf8(rotulo));
    };
    movimento("Disparo", "movimentacao_disparo", "Movimentação \"Disparo\"");
    movimento("Resultante", "movimentacao_resultante", "Prazo \"Resultante\"");
    movimento("Gerada", "movimentacao_gerada", "Movimentação 'resultante'");
    movimento("Referencia", "movimentacao_referencia", "Prazo \"referência\"");
    rs.addLookupField(s("NomeAdvogado"), db::ColumnType::Text, s("advogado"),
                      [&listas](const QVariant& c) -> QVariant {
                          // This list is keyed like the others but shows Nome, as it has no
                          // Descricao column. It holds active lawyers only, so a rule addressed to
                          // an inactive one shows no name.
                          return ListasWorkflow::descricao(listas.qryAdvogados, c, s("Codigo"), s("Nome"));
                      })
        .setDisplayLabel(s("Usuário"));
    // Computed from two columns, so the list's query must return both prazo and prazo_tipo.
    rs.addCalculatedField(s("calc_prazo"), db::ColumnType::Text, [mistoPorExtenso](const db::RecordView& r) -> QVariant {
          return textoPrazo(r.value(s("prazo")), r.value(s("prazo_tipo")), mistoPorExtenso);
      }).setDisplayLabel(s("Prazo"));
    rs.addField(s("ident"), db::ColumnType::Integer).setDisplayLabel(s("Identificador"));
}

void escolheClienteWorkflow(QLineEdit* cliente, QLabel* nome)
{
    const std::optional<QString> c =
        ui_common::escolheCliente(cliente->text(), !AjusteCatalogosDe(core::datamGer().instalacao()).clientesInativos);
    // Done before the test for a choice, so the focus returns to the box on a cancelled pick too,
    // with both texts left as they were.
    cliente->setFocus();
    if (!c) return;
    cliente->setText(*c);
    nome->setText(s("  ") + core::BuscaDescricao(*c, 0));
}

std::optional<QString> escolheContratoWorkflow(const QString& cliente, const QString& atual)
{
    // Passes the picker's answer on untouched; unlike the client picker above, it leaves filling
    // the box to the caller.
    return ui_common::escolheContrato(cliente, atual, core::datamGer().LeParametroLogico(s("IniciaContrato")));
}

} // namespace lavrix::catalogues
