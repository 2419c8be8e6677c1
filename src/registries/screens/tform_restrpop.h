#pragma once
// "Informações": the warning shown when a client or party with notes on file
// is chosen anywhere. It lists the valid information, restriction and block
// notes of the taxpayer number that the user may see and lets the user
// deactivate one with a remark. Hidden when there is nothing to show.
#include "core/access/access.h"
#include "platform/dataset/recordset.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace lavrix::registries {

class TForm_RestrPOP : public QDialog {
    Q_OBJECT
public:
    explicit TForm_RestrPOP(QWidget* parent = nullptr);

    // The window's entry: the taxpayer number and up to nine area letters
    // (empty for unused places). Shows the window modally when any note is
    // selected; answers whether it was shown.
    bool Abre(const QString& cpf, const QStringList& areas);

    db::RecordSet* qryRestric;
    QTableView* DBGrid1;
    QPlainTextEdit* DBMemo1;
    QPushButton* BtnOk;
    QPushButton* BtnDesativar;

    void BtnDesativarClick();

protected:
    void done(int r) override;

private:
    void abreLista();

    QString m_cpf;
    QStringList m_areas;
};

// Whether the logged user may deactivate a note: "T" anyone, "U" only its
// responsible user, "A" whoever passes the access check with the note's
// Status; any other value nobody.
bool podeDesativarNota(const QString& desativar, const QString& usuarioNota, const QString& status);

// The pop-up behind MostraRestricaoCliente: a window per call, freed after.
class PopupRestricaoCliente : public core::ClientRestrictionPopup {
public:
    void abre(const QString& cliente, const QStringList& areas) override;
};

} // namespace lavrix::registries
