#pragma once
// The fields of the financial report generator's three datasets: the
// payables and receivables ("CPR"), the payments of those records
// ("Baixas") and the payments of the period ("Baixas2"). Each field has its
// name, type, size and the Portuguese label users pick it by; the rows, the
// grids' titles and the exports all read these lists.
#include <QList>
#include <QString>

namespace lavrix::finance_reports {

enum class TipoCampoGerador { Texto, Memo, DataHora, Numero, Moeda, Inteiro, Logico };

struct CampoGerador {
    const char* nome;
    TipoCampoGerador tipo;
    int tamanho;         // text fields: characters (0 elsewhere)
    const char* rotulo;  // empty: the field shows its name
    bool calculado = false;
};

enum class DatasetGerador { CPR, Baixas, Baixas2 };

const QList<CampoGerador>& camposGerador(DatasetGerador d);
// The page name ("CPR", "Baixas", "Baixas2").
QString nomeDatasetGerador(DatasetGerador d);
// The title a column shows: its label, or its name when it has none.
QString tituloCampoGerador(const CampoGerador& c);
// The field's position in its list (case-insensitive), or -1.
int indiceCampoGerador(DatasetGerador d, const QString& nome);

} // namespace lavrix::finance_reports
