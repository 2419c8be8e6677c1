#pragma once
// The fixed layout of the case-folder import workbook: its 117 field names
// in their order, the ten fields always mandatory, the ten date fields, the
// association key of each field that names a registry record, the registry
// each key is looked up in, and where each field is written.
#include <QString>
#include <QStringList>
#include <vector>

namespace lavrix::case_intake {

// A field name reduced for comparison: no blanks, no accents, lower case.
QString ReduzNomeCampo(const QString& nome);

// The 117 names of the fixed header, in the order every written workbook uses.
const QStringList& CabecalhoLayoutFixo();
// The ten fields that can never be made optional.
const QStringList& CamposSempreObrigatorios();
bool CampoSempreObrigatorio(const QString& campo);
// The ten fields checked as dates.
const QStringList& CamposData();
bool CampoData(const QString& campo);
// The seven columns the model workbook formats as text.
const QStringList& CamposFormatoTexto();

// List mode: the 1-based position of the name in the fixed header (any
// case), 0 when absent. Workbook mode: the 0-based column of the header
// row whose cell matches the name without blanks and accents, any case, -1
// when absent.
int ColunaCampoPlanilha(const QString& campo);
int ColunaCampoPlanilha(const QString& campo, const QStringList& cabecalhoPlanilha);

// The association key of a field ("Pasta.Cliente" → "sCliente"), any case;
// empty for a field that names no registry record.
QString ChaveAssociacaoCampo(const QString& campo);

// The registry a key's values are looked up in: a value matches a record by
// its code or by its name (compared through fold()).
struct RegistroAssociacao {
    QString chave;
    QString tabela;
    QString colunaCodigo;
    QString colunaNome;
    bool codigoNumerico = false; // an integer key
};
// The registry of a key; tabela empty for a key whose values are kept as
// written (no registry of their own).
RegistroAssociacao RegistroDaChave(const QString& chave);

// The groups of the layout, with their staging tables.
enum class GrupoLayout { Pasta, Distribuicao, Objeto, Movimentacao, Prazo, Produto };
const std::vector<GrupoLayout>& GruposLayout();
QString NomeGrupo(GrupoLayout g);                 // "Pasta", "Distribuicao", …
QString TabelaTemporaria(GrupoLayout g);           // "Rirod_ImportPlanFixoPastas", …
QString DescricaoTemporaria(GrupoLayout g);        // "pastas", "distribuicao", … (stop message)
QString TipoHistorico(GrupoLayout g);              // "Pastas", "Distribuição", …
// The fields of a group, in header order.
QStringList CamposDoGrupo(GrupoLayout g);
// The staging column of a field: the part after the point.
QString ColunaTemporaria(const QString& campo);

// How a field's text becomes the target column's value.
enum class TipoCampo { Texto, Data, Valor, Inteiro, Decimal, Logico };
// Where a field is written: the target table and column and the kind.
struct DestinoCampo {
    QString campo;
    QString tabela;
    QString coluna;
    TipoCampo tipo = TipoCampo::Texto;
};
// The map of every field of the layout, in header order.
const std::vector<DestinoCampo>& MapaCamposLayout();
const DestinoCampo* DestinoDoCampo(const QString& campo);

} // namespace lavrix::case_intake
