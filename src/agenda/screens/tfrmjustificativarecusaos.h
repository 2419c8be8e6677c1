#pragma once
// The justification asked before refusing, sending back or glossing a
// service order: a memo with "Confirmar" and "Cancelar".
#include <QDialog>
#include <functional>
#include <optional>

class QPlainTextEdit;

namespace lavrix::agenda {

class TFrmJustificativaRecusaOS : public QDialog {
    Q_OBJECT
public:
    explicit TFrmJustificativaRecusaOS(const QString& titulo = {}, QWidget* parent = nullptr);
    QString justificativa() const;

private:
    QPlainTextEdit* mmJustificativa = nullptr;
};

// Asks the justification; nullopt when cancelled (an empty text is accepted).
// Tests replace the dialog with a scripted answer.
std::optional<QString> PedeJustificativaOS(QWidget* parent, const QString& titulo = {});
void setPedeJustificativaOSParaTeste(std::function<std::optional<QString>(const QString&)> f);

} // namespace lavrix::agenda
