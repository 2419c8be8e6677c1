#pragma once
// The read-only description of a client's fee contract ("Descrição do
// Contrato"), opened modally by the folder screens; and the contract
// information window of the case folder screen ("Informações sobre o
// Contrato"), which is hidden, not freed, when closed.
#include "platform/dataset/recordset.h"
#include "ui_common/teladesccontrato.h"
#include "ui_common/telainfocontrato.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;

namespace lavrix::folders_quick {

class TDescContrato : public QDialog, public ui_common::TelaDescContrato {
    Q_OBJECT
public:
    explicit TDescContrato(QWidget* parent = nullptr);
    // The contract of that client (an unknown pair shows an empty
    // description) and the title "Contrato <contract> - <client>".
    void abre(const QString& contrato, const QString& cliente) override;
    // Creates, shows modally and frees the box.
    static void Mostra(QWidget* parent, const QString& contrato, const QString& cliente);

    db::RecordSet* qryContrato = nullptr;

private:
    QLabel* lblContrato = nullptr;
    QPlainTextEdit* DBMemo1 = nullptr;
};

class Tform_InfoContrato : public QDialog, public ui_common::TelaInfoContrato {
    Q_OBJECT
public:
    explicit Tform_InfoContrato(QWidget* parent = nullptr);
    // Reopens the description of that contract number.
    void abre(const QString& numero) override;

    db::RecordSet* qryContrato = nullptr;

private:
    QPlainTextEdit* memObservacao = nullptr;
};

} // namespace lavrix::folders_quick
