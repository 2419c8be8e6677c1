#pragma once
// A provider's web-service import from the import screen: its fields
// checked, the log box cleared and filled, the buttons off while it runs,
// and the questions and notices around it.
class QPlainTextEdit;
class QPushButton;

namespace lavrix::publications {

class PainelProvedores;

enum class ResultadoImportacaoWeb {
    NaoExecutada,    // a field missing, an invalid period
    Executada,       // the provider was asked (with or without news)
    PendentesRodOdu  // the user preferred to treat the RodOdu pending ones first
};

class ImportacaoWeb {
public:
    ImportacaoWeb(PainelProvedores& provedores, QPlainTextEdit* log, QPushButton* salvaLog);
    ResultadoImportacaoWeb importa(int layoutProvedor);

private:
    void inicia(QPushButton* botao);
    ResultadoImportacaoWeb importaRodOdu();

    PainelProvedores& m_provedores;
    QPlainTextEdit* m_log;
    QPushButton* m_salvaLog;
};

} // namespace lavrix::publications
