#pragma once
// What the two co-litigant screens of a folder share: the folder's codes
// given at opening, the folder record (the case folder screen, reached
// through core::RegistroPasta), the folder's client and non-client rows, the
// status and positioning lists, the buttons and their rule, and the closing
// step that brings the folder's Litis flag in line with its rows.
#include "core/services/registropasta.h"
#include "platform/dataset/recordset.h"
#include "ui_common/telalitis.h"

#include <QDialog>
#include <optional>

class QFormLayout;
class QPushButton;
class QTableView;
class QVBoxLayout;

namespace lavrix::folders_quick {

class TelaLitisconsortes : public QDialog, public ui_common::TelaLitis {
    Q_OBJECT
public:
    // registro: the folder record; nullptr takes it from the parent (the
    // case folder screen implements it).
    TelaLitisconsortes(core::RegistroPasta* registro, QWidget* parent);

    QString clientePasta() const { return m_cliente; }
    QString pasta() const { return m_pasta; }

    // Lists of the folder: client rows, non-client rows, statuses (Tipo 0)
    // and positionings (Tipo 1), both by name.
    db::RecordSet* qryLitis;
    db::RecordSet* qryLitisAux;
    db::RecordSet* qryStatus;
    db::RecordSet* qryPosicionamento;

    QPushButton* BtnOk;
    QPushButton* BtnGravar;
    QPushButton* BtnCancela;
    QPushButton* BtnInserir;
    QPushButton* BtnApagar;
    QTableView* DBGrid1;

    void done(int r) override;

protected:
    // The working list (client rows or non-client rows).
    virtual db::RecordSet& lista() const = 0;
    // Keeps the codes and opens the lists.
    void abreListas(const QString& cliente, const QString& pasta);
    void montaBotoes(QVBoxLayout* coluna);
    // The status and positioning fields of the working list (codes and
    // their names) and their two lists on the form.
    void defineCamposStatus(db::RecordSet& q);
    void poeStatusPosicionamento(QFormLayout* form);
    void ajustaBotoes();
    core::RegistroPasta* registro() const;
    bool atualizaLitisPasta() const;
    QString nomeStatus(const QVariant& codigo) const;
    std::optional<int> polo() const;
    // The folder's Litis flag from whether it has rows (AtualizaLitisPasta off).
    void acertaLitisPasta();

    QString m_cliente;
    QString m_pasta;

private:
    core::RegistroPasta* m_registro;
    QWidget* m_navegador = nullptr;
    bool m_fechado = false;
};

} // namespace lavrix::folders_quick
