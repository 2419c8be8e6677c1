#pragma once
// "Pergunta": the question before a file is stored, with the choice of
// moving the source file into the store. Answers "11" (yes, move), "10" (yes,
// keep the source file) or "00" (no, also when closed).
#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;

namespace lavrix::documents {

class TFrm_Perg_ged : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Perg_ged(QWidget* parent = nullptr);
    // Shows the question modally; the answer is read afterwards.
    void SN(const QString& pergunta);
    QString resposta() const { return m_resposta; }

    QLabel* lblPergunta;
    QCheckBox* chkMover;

private:
    QString m_resposta = QStringLiteral("00");
};

// Asks the question through the dialog; tests install their own answerer.
QString Confirmaop(QWidget* pai, const QString& pergunta);
using RespondedorPerguntaGed = std::function<QString(TFrm_Perg_ged&)>;
void defineRespondedorPerguntaGed(RespondedorPerguntaGed r);

} // namespace lavrix::documents
