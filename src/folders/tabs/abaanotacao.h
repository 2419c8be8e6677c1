#pragma once
// The "Anotação Relatório" tab of the folder screen: the folder's report
// annotation and, while the firm's web portal is in use (web-device tokens
// exist), the warning that changes may affect how the portal shows it.
#include <QObject>

class QLabel;
class QPlainTextEdit;

namespace lavrix::folders {

class ContextoPasta;

class AbaAnotacao : public QObject {
    Q_OBJECT
public:
    explicit AbaAnotacao(ContextoPasta& tela, QObject* parent = nullptr);

private:
    QPlainTextEdit* m_memo = nullptr;
    QLabel* m_aviso = nullptr;
};

} // namespace lavrix::folders
