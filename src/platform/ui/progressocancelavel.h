#pragma once
// The progress of a long run on a screen: a window-modal box with the text,
// a bar with the count done ("%v de %m") and a Cancel button. The run calls
// avanca with its count and asks cancelado between records; the box lets
// the events through (so the Cancel click arrives) at most every 50 ms.
//
//   ui::ProgressoCancelavel p(this, QStringLiteral("Importando fichas..."));
//   ctx.andamento = {[&](qint64 f, qint64 t) { p.avanca(f, t); }, [&] { return p.cancelado(); }};
#include <QElapsedTimer>
#include <QString>

class QProgressDialog;
class QWidget;

namespace lavrix::ui {

class ProgressoCancelavel {
public:
    ProgressoCancelavel(QWidget* tela, const QString& texto);
    ~ProgressoCancelavel();
    ProgressoCancelavel(const ProgressoCancelavel&) = delete;
    ProgressoCancelavel& operator=(const ProgressoCancelavel&) = delete;

    void avanca(qint64 feitos, qint64 total);
    bool cancelado() const;
    QProgressDialog* caixa() const { return m_caixa; }

private:
    QProgressDialog* m_caixa;
    QElapsedTimer m_relogio;
    bool m_cancelado = false;
};

} // namespace lavrix::ui
