/*
 * Builds the read-only import tab on the given page: a three-column list of student records above
 * two boxes of labelled fields. The two field tables drive the boxes, and the column name kept as
 * the key in m_campos is later turned back into a value by valorImportado. mostra copies the
 * records and fills list and fields; after that, a row chosen by the user refreshes the fields
 * from the copy and then calls escolhido. The flag m_mostrando keeps the two paths apart, so
 * filling the list does not count as a choice.
 */
#include "case_intake/screens/abaimportacaowendal.h"

#include "platform/ui/handlerguard.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::case_intake {

namespace {

QString iw(const char* t) { return QString::fromUtf8(t); }

struct CampoImportado {
    const char* coluna;
    const char* rotulo;
};

// The first text of an entry is the lookup key for valorImportado, the key in m_campos and the end
// of the field's object name, as in "edtImpNome"; changing it in one place leaves the field blank.
// The second is just the label.
const CampoImportado kAluno[] = {
    {"PracaConcessao", "Praça de Concessão"}, {"TipoDocumento", "Tipo Documento"}, {"Nome", "Nome"},
    {"cpfcnpj", "Documento"}, {"rg", "RG"}, {"DataNascimento", "Data Nascimento"}, {"Filiacao", "Filiação"},
    {"Endereco", "Endereço"}, {"Numero", "Número"}, {"Bairro", "Bairro"}, {"CEP", "CEP"}, {"Cidade", "Cidade"},
    {"UF", "UF"}, {"FoneDDD", "DDD"}, {"FoneNumero", "Telefone"}, {"Matricula", "Matrícula"}};
const CampoImportado kDebito[] = {
    {"TipoDocumentoDebito", "Tipo Documento"}, {"CPFCNPJDebito", "Documento"},
    {"CompradorFiadorAvalista", "Comprador/Fiador/Avalista"}, {"DataVencimento", "Data Vencimento"},
    {"DataCompra", "Data Compra"}, {"ValorDebito", "Valor do débito"}, {"Contrato", "Contrato"}};

// Turns a column name into the text to show. Codes, dates and the amount need formatting and are
// tested first; the macro then adds one comparison per member of the text list. A name that
// matches nothing gives an empty string.
QString valorImportado(const AlunoWendal& a, const QString& c)
{
    auto data = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); };
    if (c == QStringLiteral("TipoDocumento")) return TextoTipoDocumento(a.TipoDocumento);
    if (c == QStringLiteral("TipoDocumentoDebito")) return TextoTipoDocumento(a.TipoDocumentoDebito);
    if (c == QStringLiteral("CompradorFiadorAvalista")) return TextoCompradorFiador(a.CompradorFiadorAvalista);
    if (c == QStringLiteral("DataNascimento")) return data(a.DataNascimento);
    if (c == QStringLiteral("DataVencimento")) return data(a.DataVencimento);
    if (c == QStringLiteral("DataCompra")) return data(a.DataCompra);
    // A missing amount stays blank, so it can be told from a debt of zero.
    if (c == QStringLiteral("ValorDebito")) return a.ValorDebito ? a.ValorDebito->toBr(2) : QString();
#define LAVRIX_IW_TEXTO(m) if (c == QStringLiteral(#m)) return a.m;
    LAVRIX_ALUNO_WENDAL_TEXTOS(LAVRIX_IW_TEXTO)
#undef LAVRIX_IW_TEXTO
    return {};
}

} // namespace

// Spaces around the code are ignored, so " 2 " gives "CPF". An unknown code is shown trimmed, "3"
// as "3", instead of being hidden.
QString TextoTipoDocumento(const QString& codigo)
{
    const QString c = codigo.trimmed();
    if (c == QStringLiteral("1")) return iw("CNPJ");
    if (c == QStringLiteral("2")) return iw("CPF");
    return c;
}

// Case and outer spaces do not matter for a known code: "f " gives "Fiador". An unknown one comes
// back exactly as received.
QString TextoCompradorFiador(const QString& codigo)
{
    const QString c = codigo.trimmed().toUpper();
    if (c == QStringLiteral("C")) return iw("Comprador");
    if (c == QStringLiteral("F")) return iw("Fiador");
    if (c == QStringLiteral("A")) return iw("Avalista");
    return codigo;
}

AbaImportacaoWendal::AbaImportacaoWendal(QWidget* pagina, QObject* parent) : QObject(parent)
{
    setObjectName(iw("AbaImportacaoWendal"));
    auto* v = qobject_cast<QVBoxLayout*>(pagina->layout());
    if (!v) v = new QVBoxLayout(pagina);
    grdDetalhes = new QTableWidget(0, 3, pagina);
    grdDetalhes->setObjectName(iw("grdDetalhesWendal"));
    grdDetalhes->setHorizontalHeaderLabels({iw("Contrato"), iw("Nome"), iw("Documento")});
    grdDetalhes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDetalhes->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdDetalhes->verticalHeader()->setVisible(false);
    grdDetalhes->horizontalHeader()->setStretchLastSection(true);
    grdDetalhes->setMaximumHeight(110);
    v->addWidget(grdDetalhes);
    // Three label and field pairs fit in a row. The fifth entry, i = 4, lands in row 1 with its
    // label in column 2 and its field in column 3.
    auto grupo = [&](const char* titulo, const char* nome, const auto& campos) {
        auto* g = new QGroupBox(iw(titulo), pagina);
        g->setObjectName(iw(nome));
        auto* l = new QGridLayout(g);
        int i = 0;
        for (const CampoImportado& c : campos) {
            l->addWidget(new QLabel(iw(c.rotulo), g), i / 3, (i % 3) * 2);
            auto* e = new QLineEdit(g);
            e->setObjectName(iw("edtImp") + iw(c.coluna));
            e->setReadOnly(true);
            l->addWidget(e, i / 3, (i % 3) * 2 + 1);
            m_campos.insert(iw(c.coluna), e);
            ++i;
        }
        v->addWidget(g);
    };
    grupo("Detalhe 01 - Aluno", "grpDetalheAluno", kAluno);
    grupo("Detalhe 02 - Débito", "grpDetalheDebito", kDebito);
    v->addStretch(1);
    // The fields are filled before escolhido runs, so the pointer into m_alunos is no longer in
    // use if that callback ends in mostra and replaces the vector. A row of -1, meaning no current
    // cell, empties the fields and is still passed on.
    ui::conecta(grdDetalhes, &QTableWidget::currentCellChanged, this, [this](int linha, int, int, int) {
        if (m_mostrando) return;
        mostraAluno(linha >= 0 && linha < int(m_alunos.size()) ? &m_alunos[std::size_t(linha)] : nullptr);
        if (escolhido) escolhido(linha);
    });
}

void AbaImportacaoWendal::mostra(const std::vector<AlunoWendal>& alunos, int atual)
{
    // Changing the row count or the current cell can emit currentCellChanged; without the flag,
    // escolhido would be called in the middle of the fill.
    m_mostrando = true;
    m_alunos = alunos;
    grdDetalhes->setRowCount(int(alunos.size()));
    for (int i = 0; i < int(alunos.size()); ++i) {
        grdDetalhes->setItem(i, 0, new QTableWidgetItem(alunos[std::size_t(i)].Contrato));
        grdDetalhes->setItem(i, 1, new QTableWidgetItem(alunos[std::size_t(i)].Nome));
        grdDetalhes->setItem(i, 2, new QTableWidgetItem(alunos[std::size_t(i)].cpfcnpj));
    }
    if (atual >= 0 && atual < int(alunos.size())) grdDetalhes->setCurrentCell(atual, 0);
    // The signal handler is muted here, so the fields must be filled directly. An index outside
    // the list clears them.
    mostraAluno(atual >= 0 && atual < int(alunos.size()) ? &m_alunos[std::size_t(atual)] : nullptr);
    m_mostrando = false;
}

void AbaImportacaoWendal::mostraAluno(const AlunoWendal* a)
{
    for (auto it = m_campos.begin(); it != m_campos.end(); ++it)
        it.value()->setText(a ? valorImportado(*a, it.key()) : QString());
}

} // namespace lavrix::case_intake
