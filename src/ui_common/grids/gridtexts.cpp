/*
 * Serves the grid's interface texts in Portuguese, looked up by resource name. The built-in table
 * is the source: CarregaTradutorGrid writes it out as GridTradutor.ini through TextoTradutorGrid,
 * reads that file back and puts the result in the hash behind loaded(). gridText looks in that
 * hash first, then in the table, so it also works before any load. A new text therefore needs only
 * a new row in the table.
 */
#include "ui_common/grids/gridtexts.h"

#include "core/routines/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLibraryInfo>
#include <QSaveFile>
#include <QTranslator>
#include <stdexcept>

namespace lavrix::ui_common {

namespace {

// Both pointers refer to string literals, which live as long as the program, so rows are never
// freed. The text is decoded as UTF-8 wherever it is used, so this source must stay in that
// encoding for the accents to survive.
struct Entry {
    const char* name;
    const char* text;
};

// Names follow the grid package's resource names the program was written
// against; the texts are those the users know.
const Entry kTexts[] = {
    {"scxGridGroupByBoxCaption", "Arraste um cabeçalho da coluna aqui para agrupar por essa coluna"},
    {"scxGridNoDataInfoText", "<Não há dados para mostrar>"},
    {"scxGridFilterRowInfoText", "Clique aqui para filtrar"},
    {"scxGridNewItemRowInfoText", "Clique aqui para adicionar uma nova linha"},
    {"scxGridFilterIsEmpty", "<O filtro está vazio>"},
    {"scxGridCustomizationFormCaption", "Personalizar"},
    {"scxGridCustomizationFormColumnsPageCaption", "Colunas"},
    {"scxGridCustomizationFormBandsPageCaption", "Bandas"},
    {"scxGridCustomizationFormRowsPageCaption", "Linhas"},
    {"scxGridConverterIntermediaryMissing", "Falta um componente intermediário!"},
    {"scxGridRecursiveLevels", "Não é possível criar níveis recursivos"},
    {"scxGridDeletingConfirmationCaption", "Confirmação"},
    {"scxGridDeletingFocusedConfirmationText", "Excluir registro?"},
    {"scxGridDeletingSelectedConfirmationText", "Excluir todos os registros selecionados?"},
    {"scxGridColumnsQuickCustomizationHint", "Clique aqui para selecionar as colunas visíveis"},
    {"scxGridYesText", "Sim"},
    {"scxGridNoText", "Não"},
    {"cxSGridGroupByThisField", "Agrupar por esta coluna"},
    {"cxSGridRemoveThisGroupItem", "Remover do agrupamento"},
    {"cxSGridGroupByBox", "Caixa de agrupamento"},
    {"cxSGridFooter", "Rodapé"},
    {"cxSGridSortColumnAsc", "Ordem crescente"},
    {"cxSGridSortColumnDesc", "Ordem decrescente"},
    {"cxSGridClearSorting", "Limpar ordenação"},
    {"cxSGridRemoveColumn", "Remover esta coluna"},
    {"cxSGridFieldChooser", "Seletor de colunas"},
    {"cxSGridBestFit", "Melhor ajuste"},
    {"cxSGridBestFitAllColumns", "Melhor ajuste (todas as colunas)"},
    {"cxSGridAlignLeft", "Alinhar à esquerda"},
    {"cxSGridAlignRight", "Alinhar à direita"},
    {"cxSGridAlignCenter", "Centralizar"},
    {"cxSGridSumMenuItem", "Soma"},
    {"cxSGridMinMenuItem", "Mínimo"},
    {"cxSGridMaxMenuItem", "Máximo"},
    {"cxSGridCountMenuItem", "Contagem"},
    {"cxSGridAvgMenuItem", "Média"},
    {"cxSGridNoneMenuItem", "Nenhum"},
    {"cxSGridFullExpand", "Expandir tudo"},
    {"cxSGridFullCollapse", "Recolher tudo"},
    {"cxNavigator_DeleteRecordQuestion", "Excluir registro?"},
    {"cxNavigatorHint_First", "Primeiro registro"},
    {"cxNavigatorHint_Prior", "Registro anterior"},
    {"cxNavigatorHint_Next", "Próximo registro"},
    {"cxNavigatorHint_Last", "Último registro"},
    {"cxNavigatorHint_Insert", "Inserir registro"},
    {"cxNavigatorHint_Delete", "Excluir registro"},
    {"cxNavigatorHint_Edit", "Editar registro"},
    {"cxNavigatorHint_Post", "Gravar"},
    {"cxNavigatorHint_Cancel", "Cancelar edição"},
    {"cxNavigatorHint_Refresh", "Atualizar dados"},
    {"cxSFilterOperatorEqual", "igual a"},
    {"cxSFilterOperatorNotEqual", "diferente de"},
    {"cxSFilterOperatorLess", "menor que"},
    {"cxSFilterOperatorLessEqual", "menor ou igual a"},
    {"cxSFilterOperatorGreater", "maior que"},
    {"cxSFilterOperatorGreaterEqual", "maior ou igual a"},
    {"cxSFilterOperatorLike", "contém"},
    {"cxSFilterOperatorNotLike", "não contém"},
    {"cxSFilterOperatorBeginsWith", "começa com"},
    {"cxSFilterOperatorEndsWith", "termina com"},
    {"cxSFilterOperatorIsNull", "está vazio"},
    {"cxSFilterOperatorIsNotNull", "não está vazio"},
    {"cxSFilterAndCaption", "e"},
    {"cxSFilterOrCaption", "ou"},
    {"cxSFilterBoxAllCaption", "(Todos)"},
    {"cxSFilterBoxCustomCaption", "(Personalizado...)"},
    {"cxSFilterBoxBlanksCaption", "(Vazios)"},
    {"cxSFilterBoxNonBlanksCaption", "(Não vazios)"},
    {"cxSFilterDialogCaption", "Filtro personalizado"},
    {"cxSFilterControlDialogActionApplyCaption", "&Aplicar"},
    {"cxSFilterControlDialogActionOkCaption", "OK"},
    {"cxSFilterControlDialogActionCancelCaption", "Cancelar"},
    {"cxSFilterControlDialogCaption", "Construtor de filtro"},
    {"cxSDatePopupToday", "Hoje"},
    {"cxSDatePopupClear", "Limpar"},
    {"cxSDatePopupNow", "Agora"},
    {"cxSDatePopupOK", "OK"},
    {"cxSDatePopupCancel", "Cancelar"},
    {"cxSDateToday", "hoje"},
    {"cxSDateYesterday", "ontem"},
    {"cxSDateTomorrow", "amanhã"},
    {"cxSDateSunday", "Domingo"},
    {"cxSDateMonday", "Segunda-feira"},
    {"cxSDateTuesday", "Terça-feira"},
    {"cxSDateWednesday", "Quarta-feira"},
    {"cxSDateThursday", "Quinta-feira"},
    {"cxSDateFriday", "Sexta-feira"},
    {"cxSDateSaturday", "Sábado"},
    {"cxSDateFirst", "primeiro"},
    {"cxSDateSecond", "segundo"},
    {"cxSDateThird", "terceiro"},
    {"cxSDateFourth", "quarto"},
    {"cxSDateFifth", "quinto"},
    {"cxSEditInvalidRepositoryItem", "O item do repositório não é aceitável"},
    {"cxSEditDateConvertError", "Não foi possível converter para data"},
    {"cxSEditNumericValueConvertError", "Não foi possível converter para número"},
    {"cxSEditTimeConvertError", "Não foi possível converter para hora"},
    {"cxSEditValidateErrorText", "Valor inválido. Use a tecla Esc para cancelar as alterações"},
    {"cxSEditValueOutOfBounds", "Valor fora dos limites"},
    {"cxSEditCheckBoxChecked", "Verdadeiro"},
    {"cxSEditCheckBoxUnchecked", "Falso"},
    {"cxSEditCheckBoxGrayed", ""},
    {"cxSEditButtonCancel", "Cancelar"},
    {"cxSEditButtonOK", "OK"},
    {"sdxBtnOK", "OK"},
    {"sdxBtnCancel", "Cancelar"},
    {"sdxBtnClose", "Fechar"},
    {"sdxBtnHelp", "&Ajuda"},
    {"sdxBtnPrint", "&Imprimir..."},
    {"sdxBtnPreview", "&Visualizar..."},
    {"sdxBtnPageSetup", "&Configurar página..."},
    {"sdxPrintDialogCaption", "Imprimir"},
    {"sdxPreviewCaption", "Visualizar impressão"},
    {"sdxPageSetupCaption", "Configurar página"},
    {"sdxPage", "Página"},
    {"sdxPages", "Páginas"},
    {"sdxOf", "de"},
    {"sdxZoom", "Zoom"},
    {"scxExportToExcel", "Exportar para Excel"},
    {"scxExportToHtml", "Exportar para página web"},
    {"scxExportToXml", "Exportar para XML"},
    {"scxExportToText", "Exportar para arquivo texto"},
    {"scxExportNotVisibleControl", "O controle deve estar visível para ser exportado"},
    {"scxExporting", "Exportando..."},
    {"scxRegExprNotAssignedSourceStream", "A origem não foi definida"},
    {"scxRegExprEmptySourceStream", "A origem está vazia"},
    {"scxMaskEditRegExprError", "Erros na expressão regular:"},
    {"scxMaskEditInvalidEditValue", "O valor editado é inválido"},
};

// The hash is a local static, built on the first call, so it can be used regardless of the order
// in which other statics are initialised. It starts with no entries and changes only when
// CarregaTradutorGrid replaces it. No lock guards it, so loading and lookups belong on one thread.
QHash<QString, QString>& loaded()
{
    static QHash<QString, QString> texts;
    return texts;
}

} // namespace

// Gives one header line, then one name="text" line per row in table order, for instance
// scxGridYesText="Sim". Nothing is escaped: the reader works line by line, so a text in the table
// must not contain a line break.
QString TextoTradutorGrid()
{
    QString out = QStringLiteral("[1046]\n");
    for (const Entry& e : kTexts)
        out += QString::fromUtf8(e.name) + QStringLiteral("=\"") + QString::fromUtf8(e.text) + QStringLiteral("\"\n");
    return out;
}

// Rewrites the file from the table on every call, so changes made to it by hand are lost at the
// next load. Throws std::runtime_error when the file cannot be written; the texts already loaded
// then stay as they were.
void CarregaTradutorGrid()
{
    const QString folder = core::PastaBaseLavrix();
    // QSaveFile does not create missing folders. The result is not tested here because a folder
    // that could not be made shows up as a failed open below.
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("GridTradutor.ini"));
    QSaveFile file(path);
    // The order matters: open, write, then commit, stopping at the first failure. QSaveFile writes
    // to a temporary file and puts it in place only on commit, so a failed write leaves an earlier
    // GridTradutor.ini intact.
    if (!file.open(QIODevice::WriteOnly) || file.write(TextoTradutorGrid().toUtf8()) < 0 || !file.commit())
        throw std::runtime_error(("cannot write " + path + ": " + file.errorString()).toStdString());
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) return; // the texts stay built in
    // Filled apart and assigned to loaded() in one go, so that names no longer in the file
    // disappear with the old contents.
    QHash<QString, QString> texts;
    for (const QString& line : QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'))) {
        const int eq = int(line.indexOf(QLatin1Char('=')));
        // Drops the header line and the blank piece after the last line break, which have no "=",
        // and any line with nothing before it. The split is at the first "=", so a text may
        // contain more of them.
        if (eq <= 0) continue;
        QString v = line.mid(eq + 1).trimmed();
        // Takes off just the outer pair of quotes: "Sim" with its quotes is 5 characters, and
        // mid(1, 3) leaves Sim. The size test keeps a lone quote, which both starts and ends the
        // value, from being taken for a pair.
        if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'))) v = v.mid(1, v.size() - 2);
        texts.insert(line.left(eq).trimmed(), v);
    }
    loaded() = texts;
    static QTranslator* qt = nullptr;
    // Qt's own translations are tried once, at the first load that finds an application object;
    // without one, a later call tries again. The application owns the translator, and a failed
    // load leaves Qt's texts untranslated without an error.
    if (!qt && QCoreApplication::instance()) {
        qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
    }
}

// Names are matched exactly, case included. An unknown name comes back unchanged, so a missing
// text shows up on screen as its resource name instead of failing.
QString gridText(const QString& name)
{
    const auto it = loaded().constFind(name);
    if (it != loaded().constEnd()) return *it;
    for (const Entry& e : kTexts)
        if (name == QLatin1String(e.name)) return QString::fromUtf8(e.text);
    return name;
}

QString avisoGridSimplificado()
{
    // The numbered items are parted by a bare \r, not \n, so code that splits or compares this
    // text must look for that character.
    return QStringLiteral("Ao ativar esta opção, a pesquisa será realizada de forma mais rápida, porém o grid perderá todas "
                          "suas funcionalidades como : \r1 - Ordenação\r2 - Filtros\r3 - Personalização");
}

} // namespace lavrix::ui_common
