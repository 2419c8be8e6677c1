#pragma once
// The choice lists of the contract workflow screens (movement codes, lawyer
// groups, units, project types and phases, folder statuses, decisions,
// courts, cost sectors) and the display fields of a list of rirod_workflow
// rows: the movement descriptions, the recipient's name and the amount of
// time in words.
#include "platform/dataset/recordset.h"

#include <QObject>
#include <optional>

class QLabel;
class QLineEdit;


namespace lavrix::catalogues {

class ListasWorkflow : public QObject {
    Q_OBJECT
public:
    explicit ListasWorkflow(QObject* parent = nullptr);

    db::RecordSet* qryCodMov;     // leaf movement codes with Status and SomentePastas
    db::RecordSet* qryGrupoAdv;   // lawyer groups
    db::RecordSet* qryUnidade;    // leaf business units with inativo
    db::RecordSet* qryTipoP;      // leaf project types
    db::RecordSet* qryFaseP;      // leaf project phases
    db::RecordSet* qryStatusPasta; // the folder statuses in use
    db::RecordSet* qryDecisoes;
    db::RecordSet* qryTribunais;
    db::RecordSet* qrySetor;
    db::RecordSet* qryAdvogados;  // active lawyers (recipient, owner)

    // Opens every list again.
    void abre();
    // The description of a code in a list (empty when absent).
    static QString descricao(const db::RecordSet* lista, const QVariant& codigo, const QString& chave = QStringLiteral("Codigo"),
                             const QString& exibido = QStringLiteral("Descricao"));
};

// "prazo" and its unit: 1 "dia útil", 5 "dias corridos", ... ; unit 5 (mixed
// days) in words when mistoPorExtenso, else the number alone.
QString textoPrazo(const QVariant& prazo, const QVariant& tipo, bool mistoPorExtenso);

// The display fields of a rirod_workflow list: Disparo, Resultante, Gerada,
// Referencia (movement descriptions), NomeAdvogado and calc_prazo.
void defineCamposExibicao(db::RecordSet& rs, ListasWorkflow& listas, bool mistoPorExtenso);

// The client picker of the contract workflow screens (every client in the
// Ulmo installations, the active ones elsewhere): the chosen code goes into
// the box and two blanks and the client's name into the name panel; the
// focus returns to the box.
void escolheClienteWorkflow(QLineEdit* cliente, QLabel* nome);
// The contract picker on the client's contracts (only the active ones with
// the parameter IniciaContrato); nullopt when none is installed.
std::optional<QString> escolheContratoWorkflow(const QString& cliente, const QString& atual);

} // namespace lavrix::catalogues
