#pragma once
// The choice lists of the contract workflow screens (movement codes, lawyer
// groups, units, project types and phases, folder statuses, decisions,
// courts, cost sectors) and the display fields of a list of rirod_workflow
// rows: the movement descriptions, the recipient's name and the amount of
// time in words.
#include "platform/dataset/recordset.h"

#include <QComboBox>
#include <QObject>
#include <functional>


namespace lavrix::ui_common {
class Grid;
}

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

// A choice whose list offers only the items a predicate accepts (by item
// index) while it is dropped down; the stored value of any item still shows.
class ComboFiltrado : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    std::function<bool(int item)> aceita;
    // Runs before the list drops down (a predicate's data read again).
    std::function<void()> antesDeAbrir;
    // The items offered now (all without a predicate).
    QList<int> itensOferecidos() const;
    void showPopup() override;
    void hidePopup() override;
};

// The client picker of the contract workflow screens: every client in the
// Ulmo installations, the active ones elsewhere.
bool clientePickerTodos();

// Keeps the grid's focused row and the record set's current record
// together, both ways (the grid shows rs through a RecordSetModel), and
// answers the record set rows selected in the grid, in selection order.
void acompanhaRegistro(ui_common::Grid* grade, db::RecordSet* rs);
QList<int> linhasSelecionadas(ui_common::Grid* grade);

} // namespace lavrix::catalogues
